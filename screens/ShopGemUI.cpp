/*
 * Runs the shop: a coin part and a booster part chosen by currentPart, boosters bought with coins,
 * and coins earned by a rewarded ad. A purchase goes through Pay, which checks and deducts, then
 * credits PrefInfo, then calls Confirm for the effect and sound. Opening hides the coin counter;
 * closing brings it back, along with the home screen if OpenFromCoinCounter put it away.
 */
#include "screens/ShopGemUI.h"

#include <cstdint>
#include <string>

#include "data/CoinManage.h"
#include "data/PrefInfo.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "presentation/EffectManager.h"
#include "presentation/LabelCoin.h"
#include "presentation/SoundManager.h"
#include "presentation/WorldPosition.h"
#include "puzzle/LevelManager.h"
#include "screens/CoinReward.h"
#include "screens/GameUI.h"
#include "screens/HomeUI.h"
#include "screens/WinUI.h"
#include "services/FireBaseManager.h"
#include "services/MasterControl.h"

namespace rungle {
void ShopGemUI::PostInit() {
    RegisterInstance(Instance, this);
    // The balance follows every change, a purchase or coins landing from a flight alike.
    walletListener_ = CoinManage::onCoinChange.Add([this] { UpdateBalance(); });
    plusListener_ = LabelCoin::onPlus.Add([this] { OpenFromCoinCounter(); });
}

// The shop opens before home is hidden because LogOpen, reached through OnShown, checks whether
// home is still shown; in the other order this opening would not count as coming from home.
// lastPanel is set only when home was active, and OnHidden uses it to return there.
void ShopGemUI::OpenFromCoinCounter() {
    Active();
    if (HomeUI::Instance && HomeUI::Instance->gameObject().activeSelf()) {
        lastPanel = HomeUI::Instance;
        HomeUI::Instance->Deactive();
    }
}

void ShopGemUI::UpdateBalance() {
    if (balanceText) balanceText->SetText(std::to_string(CoinManage::GetGem()));
}

void ShopGemUI::OnShown() {
    UpdateBalance();
    // Each showing starts on the coin part, whichever part was open last.
    currentPart = 0;
    SetupPart();
    if (LabelCoin::Instance) LabelCoin::Instance->Deactive();
    LogOpen();
}

// The first match wins: home, then the game, then the win screen. Opened from anywhere else, the
// shop logs nothing.
void ShopGemUI::LogOpen() {
    if (HomeUI::Instance && HomeUI::Instance->IsShown()) FireBaseManager::LogIfMade("Shop_Home_Click");
    else if (GameUI::Instance && GameUI::Instance->IsShown()) FireBaseManager::LogIfMade("Shop_Play_Click");
    else if (WinUI::Instance && WinUI::Instance->IsShown()) FireBaseManager::LogIfMade("Shop_Win_Click");
}

void ShopGemUI::OnHidden() {
    if (LabelCoin::Instance) LabelCoin::Instance->Active();
    if (warnNotEnoughCoin) warnNotEnoughCoin->SetActive(false);
    if (lastPanel) {
        // lastPanel is cleared before the panel is shown again, so the return happens once and a
        // later closing does not bring home up over another screen.
        Panel* back = lastPanel;
        lastPanel = nullptr;
        back->Active();
    }
}

// Either part starts without the warning, since it belongs to a purchase refused earlier. Only the
// coin part is scrolled back to its start.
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

// An exact balance is enough: 100 coins pay a price of 100 and leave 0. On a refusal the balance
// stays as it was and the warning appears, so callers must stop on false.
bool ShopGemUI::Pay(int price) {
    if (CoinManage::GetGem() < price) {
        if (warnNotEnoughCoin) warnNotEnoughCoin->SetActive(true);
        return false;
    }
    CoinManage::AddGem(-price);
    return true;
}

void ShopGemUI::Confirm(int count, int type, const RectTransform* at) {
    if (EffectManager::Instance) EffectManager::Instance->ShowAddEffect(count, type, WorldPositionOrCentre(at));
    SoundManager::Play(SFX::coinReward);
}

// An id of 0 buys one hint and any other id buys three; the same choice sets the price, the amount
// and where the effect appears. Paying comes first, so a refused purchase credits nothing.
void ShopGemUI::Button_BuyHint(int id) {
    SoundManager::Play(SFX::clickSFX);
    const bool three = id != 0;
    if (!Pay(three ? HINT_PRICE_3 : HINT_PRICE_1)) return;
    PrefInfo::AddHint(three ? 3 : 1);
    Confirm(three ? 3 : 1, EffectManager::TYPE_HINT, three ? hintAddTrans2 : hintAddTrans1);
}

// Reads id as Button_BuyHint does: 0 for one skip, anything else for three.
void ShopGemUI::Button_BuySkip(int id) {
    SoundManager::Play(SFX::clickSFX);
    const bool three = id != 0;
    if (!Pay(three ? SKIP_PRICE_3 : SKIP_PRICE_1)) return;
    PrefInfo::AddSkip(three ? 3 : 1);
    Confirm(three ? 3 : 1, EffectManager::TYPE_SKIP, three ? skipAddTrans2 : skipAddTrans1);
}

// The reward is coins, given by AdsReward, not a hint. Without a MasterControl the press only
// clicks.
void ShopGemUI::Button_FreeHint() {
    SoundManager::Play(SFX::clickSFX);
    if (!MasterControl::Instance) return;
    MasterControl::Instance->ShowRewardedAd([](bool rewarded) {
        if (!rewarded || !Instance) return;
        Instance->AdsReward();
        FireBaseManager::LogIfMade("Ads_reward");
        FireBaseManager::LogIfMade("ADS_SHOP");
        if (FireBaseManager::Instance) FireBaseManager::Instance->CheckLogAdRewardUser();
    });
}

void ShopGemUI::AdsReward() {
    SoundManager::Play(SFX::coinReward);
    // Read before the coins set off, so the logged pCoin is the balance without this reward.
    const int balanceBefore = CoinManage::GetGem();
    FlyCoinsToWallet(listTransformOfferButton.empty() ? nullptr : listTransformOfferButton[0], FREE_COINS);
    const int level = LevelManager::Instance ? LevelManager::Instance->GetMaxLevelCanPlay(GameMode::Rungle) : 1;
    if (FireBaseManager::Instance)
        FireBaseManager::Instance->LogParam(
            "SHOP_3", {{"pLevel", FireBaseManager::GetLevel(level)}, {"pCoin", std::int64_t(balanceBefore)}});
}

}  // namespace rungle
