#include "screens/ShopGemUI.h"

#include <string>

#include "data/CoinManage.h"
#include "data/PrefInfo.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "presentation/LabelCoin.h"
#include "presentation/SoundManager.h"
#include "puzzle/LevelManager.h"
#include "screens/CoinFly.h"
#include "screens/GameUI.h"
#include "screens/HomeUI.h"
#include "screens/WinUI.h"
#include "services/FireBaseManager.h"
#include "services/MasterControl.h"

namespace rungle {
namespace {

const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { ShopGemUI::Instance = nullptr; });
    return true;
}();

void LogEvent(const std::string& name) {
    if (FireBaseManager::Instance) FireBaseManager::Instance->LogEvent(name);
}

Vec2 WorldOf(const RectTransform* rt) { return rt ? rt->LocalToWorld({0, 0}) : Vec2{540, 960}; }

}  // namespace

void ShopGemUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ShopGemUI::Active() {
    Panel::Active();
    currentPart = 0;
    SetupPart();
    if (LabelCoin::Instance) LabelCoin::Instance->Deactive();
    LogOpen();
}

void ShopGemUI::LogOpen() {
    if (HomeUI::Instance && HomeUI::Instance->IsShown()) LogEvent("Shop_Home_Click");
    else if (GameUI::Instance && GameUI::Instance->IsShown()) LogEvent("Shop_Play_Click");
    else if (WinUI::Instance && WinUI::Instance->IsShown()) LogEvent("Shop_Win_Click");
}

void ShopGemUI::Deactive() {
    Panel::Deactive();
    if (LabelCoin::Instance) LabelCoin::Instance->Active();
    if (warnNotEnoughCoin) warnNotEnoughCoin->SetActive(false);
    if (lastPanel) {
        Panel* back = lastPanel;
        lastPanel = nullptr;
        back->Active();
    }
}

void ShopGemUI::SetupPart() {
    if (warnNotEnoughCoin) warnNotEnoughCoin->SetActive(false);
    if (currentPart == 0) {
        if (scrollView && scrollView->content) scrollView->content->anchoredPosition = {0, 0};
        for (GameObject* o : BoosterPart) o->SetActive(false);
        for (GameObject* o : CoinPart) o->SetActive(true);
    } else {
        for (GameObject* o : CoinPart) o->SetActive(false);
        for (GameObject* o : BoosterPart) o->SetActive(true);
    }
}

void ShopGemUI::Button_Coin() {
    SoundManager::Play(SFX::clickSFX);
    currentPart = 0;
    SetupPart();
}

void ShopGemUI::Button_Booster() {
    SoundManager::Play(SFX::clickSFX);
    currentPart = 1;
    SetupPart();
}

void ShopGemUI::Button_Close() {
    SoundManager::Play(SFX::clickSFX);
    Deactive();
}

bool ShopGemUI::Buy(int price) {
    if (CoinManage::GetGem() < price) {
        if (warnNotEnoughCoin) warnNotEnoughCoin->SetActive(true);
        return false;
    }
    CoinManage::AddGem(-price);
    SoundManager::Play(SFX::coinReward);
    return true;
}

void ShopGemUI::Button_BuyHint(int id) {
    SoundManager::Play(SFX::clickSFX);
    const int count = id != 0 ? 3 : 1;
    if (Buy(id != 0 ? HINT_PRICE_3 : HINT_PRICE_1)) PrefInfo::AddHint(count);
}

void ShopGemUI::Button_BuySkip(int id) {
    SoundManager::Play(SFX::clickSFX);
    const int count = id != 0 ? 3 : 1;
    if (Buy(id != 0 ? SKIP_PRICE_3 : SKIP_PRICE_1)) PrefInfo::AddSkip(count);
}

void ShopGemUI::Button_FreeHint() {
    SoundManager::Play(SFX::clickSFX);
    if (!MasterControl::Instance) return;
    MasterControl::Instance->ShowRewardedAd([](bool rewarded) {
        if (!rewarded || !Instance) return;
        Instance->AdsReward();
        LogEvent("Ads_reward");
        LogEvent("ADS_SHOP");
    });
}

void ShopGemUI::AdsReward() {
    SoundManager::Play(SFX::coinReward);
    const int balanceBefore = CoinManage::GetGem();
    auto land = [] {
        CoinManage::AddGem(FREE_COINS);
        SoundManager::Play(SFX::singleCoin);
    };
    const Vec2 start = WorldOf(listTransformOfferButton.empty() ? nullptr : listTransformOfferButton[0]);
    const Vec2 end = WorldOf(LabelCoin::Instance ? LabelCoin::Instance->coinIconTrans : nullptr);
    if (CoinFly::Instance) CoinFly::Instance->Show(start, end, land);
    else land();
    const int level = LevelManager::Instance ? LevelManager::Instance->GetMaxLevelCanPlay(GameMode::Rungle) : 1;
    Log::Info(Format("LOG SHOP_3 pLevel %s pCoin %d", FireBaseManager::WithLevel("", level).c_str(), balanceBefore));
}

}  // namespace rungle
