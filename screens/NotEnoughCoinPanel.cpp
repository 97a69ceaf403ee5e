#include "screens/NotEnoughCoinPanel.h"

#include "data/CoinManage.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "presentation/LabelCoin.h"
#include "presentation/SoundManager.h"
#include "screens/CoinFly.h"
#include "screens/ShopGemUI.h"
#include "services/FireBaseManager.h"
#include "services/MasterControl.h"

namespace rungle {
namespace {

const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { NotEnoughCoinPanel::Instance = nullptr; });
    return true;
}();

}  // namespace

void NotEnoughCoinPanel::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void NotEnoughCoinPanel::Active() {
    didClickBack = false;
    Panel::Active();
}

void NotEnoughCoinPanel::Button_Ad() {
    if (didClickBack || !MasterControl::Instance) return;
    SoundManager::Play(SFX::clickSFX);
    MasterControl::Instance->ShowRewardedAd([](bool rewarded) {
        if (!rewarded || !Instance) return;
        SoundManager::Play(SFX::coinReward);
        auto land = [] {
            CoinManage::AddGem(ShopGemUI::FREE_COINS);
            SoundManager::Play(SFX::singleCoin);
        };
        const Vec2 start = Instance->coinStartPos ? Instance->coinStartPos->LocalToWorld({0, 0}) : Vec2{540, 960};
        const RectTransform* icon = LabelCoin::Instance ? LabelCoin::Instance->coinIconTrans : nullptr;
        const Vec2 end = icon ? icon->LocalToWorld({0, 0}) : Vec2{540, 1800};
        if (CoinFly::Instance) CoinFly::Instance->Show(start, end, land);
        else land();
        if (FireBaseManager::Instance) {
            FireBaseManager::Instance->LogEvent("Ads_reward");
            FireBaseManager::Instance->LogEvent("ADS_SHOP");
        }
    });
}

void NotEnoughCoinPanel::Button_Shop() {
    if (didClickBack) return;
    didClickBack = true;
    SoundManager::Play(SFX::clickSFX);
    Deactive();
    if (ShopGemUI::Instance) ShopGemUI::Instance->Active();
}

void NotEnoughCoinPanel::Button_Close() {
    didClickBack = true;
    SoundManager::Play(SFX::clickSFX);
    Close();
}

}  // namespace rungle
