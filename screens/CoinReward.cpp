#include "screens/CoinReward.h"

#include "data/CoinManage.h"
#include "presentation/CoinAddEffectUI.h"
#include "presentation/LabelCoin.h"
#include "presentation/SoundManager.h"
#include "presentation/WorldPosition.h"

namespace rungle {

void FlyCoinsToWallet(const RectTransform* from, int amount) {
    auto land = [amount] {
        CoinManage::AddGem(amount);
        SoundManager::Play(SFX::singleCoin);
    };
    const RectTransform* icon = LabelCoin::Instance ? LabelCoin::Instance->coinIconTrans : nullptr;
    if (!CoinAddEffectUI::Instance || !icon) {
        land();
        return;
    }
    CoinAddEffectUI::Instance->Show(WorldPositionOrCentre(from), GetWorldPosition(*icon), land);
}

}  // namespace rungle
