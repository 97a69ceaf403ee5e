#include "screens/CoinReward.h"

#include "data/CoinManage.h"
#include "platform/render/CanvasScaler.h"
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
    const Vec2 start = from ? GetWorldPosition(*from) : CanvasScaler::Canvas() * 0.5f;
    CoinAddEffectUI::Instance->Show(start, GetWorldPosition(*icon), land);
}

}  // namespace rungle
