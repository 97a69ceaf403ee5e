/*
 * Handles the popup's three buttons. didClickBack is cleared on each showing and set by the shop
 * and close buttons; once set, the ad and shop buttons do nothing.
 */
#include "screens/NotEnoughCoinPanel.h"

#include "presentation/SoundManager.h"
#include "screens/CoinReward.h"
#include "screens/ShopGemUI.h"
#include "services/FireBaseManager.h"
#include "services/MasterControl.h"

namespace rungle {

void NotEnoughCoinPanel::OnShown() { didClickBack = false; }

void NotEnoughCoinPanel::Button_Ad() {
    if (didClickBack || !MasterControl::Instance) return;
    SoundManager::Play(SFX::clickSFX);
    MasterControl::Instance->ShowRewardedAd([](bool rewarded) {
        // Instance is looked up when the ad ends rather than captured, so a popup destroyed by
        // then pays nothing.
        if (!rewarded || !Instance) return;
        SoundManager::Play(SFX::coinReward);
        FlyCoinsToWallet(Instance->coinStartPos, ShopGemUI::FREE_COINS);
        if (FireBaseManager::Instance) {
            FireBaseManager::Instance->LogEvent("Ads_reward");
            FireBaseManager::Instance->LogEvent("ADS_SHOP");
            FireBaseManager::Instance->CheckLogAdRewardUser();
        }
    });
}

void NotEnoughCoinPanel::Button_Shop() {
    if (didClickBack) return;
    didClickBack = true;
    SoundManager::Play(SFX::clickSFX);
    // Deactive hides at once, without the closing animation, so the popup is gone before the shop
    // opens.
    Deactive();
    if (ShopGemUI::Instance) ShopGemUI::Instance->Active();
}

void NotEnoughCoinPanel::Button_Close() {
    didClickBack = true;
    SoundManager::Play(SFX::clickSFX);
    Close();
}

}  // namespace rungle
