/*
 * Grants coins through a landing callback, so the wallet changes and the sound plays only when the
 * burst reports arrival. Fly runs that callback itself when the effect or the counter's icon is
 * absent, so the grant does not depend on the animation.
 */
#include "screens/CoinReward.h"

#include <functional>
#include <utility>

#include "data/CoinManage.h"
#include "presentation/CoinAddEffectUI.h"
#include "presentation/LabelCoin.h"
#include "presentation/SoundManager.h"
#include "presentation/WorldPosition.h"

namespace rungle {

namespace {

void Fly(const RectTransform* from, std::function<void()> land) {
    const RectTransform* icon = LabelCoin::Instance ? LabelCoin::Instance->coinIconTrans : nullptr;
    if (!CoinAddEffectUI::Instance || !icon) {
        land();
        return;
    }
    CoinAddEffectUI::Instance->Show(WorldPositionOrCentre(from), GetWorldPosition(*icon), std::move(land));
}

}  // namespace

void FlyCoinsToWallet(const RectTransform* from, int amount) {
    Fly(from, [amount] {
        CoinManage::AddGem(amount);
        SoundManager::Play(SFX::singleCoin);
    });
}

void FlyWinRewardToWallet(const RectTransform* from) {
    // Nothing is captured: the claim takes no amount from the caller.
    Fly(from, [] {
        CoinManage::ClaimWinReward();
        SoundManager::Play(SFX::singleCoin);
    });
}

}  // namespace rungle
