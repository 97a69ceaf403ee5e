#pragma once
// ShopGemUI: the shop. The coins page offers 25 coins for a rewarded advertisement; the boosters
// page sells hints and skips for coins at fixed prices. Hides the coin counter while shown, keeps
// a balance of its own in its place, and brings back the panel that opened it. Knows nothing of
// advertisements beyond their answer.
#include <vector>

#include "platform/Signal.h"
#include "platform/InstanceSlots.h"
#include "screens/Panel.h"

namespace rungle {

class GameObject;
class RectTransform;
class ScrollView;
class Text;

class ShopGemUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline ShopGemUI* Instance = nullptr;

    static constexpr int HINT_PRICE_1 = 125, HINT_PRICE_3 = 350;
    static constexpr int SKIP_PRICE_1 = 110, SKIP_PRICE_3 = 300;
    static constexpr int FREE_COINS = 25;

    /// Shown again when the shop closes, then forgotten; set by the opener.
    Panel* lastPanel = nullptr;
    ScrollView* scrollView = nullptr;
    /// Shown when a purchase cannot be paid; may be null.
    GameObject* warnNotEnoughCoin = nullptr;
    std::vector<GameObject*> CoinPart;
    std::vector<GameObject*> BoosterPart;
    /// 0 coins page, 1 boosters page.
    int currentPart = 0;
    /// Element 0 is the free-coins button, where the coin flight starts.
    std::vector<RectTransform*> listTransformOfferButton;
    RectTransform* hintAddTrans1 = nullptr;
    RectTransform* hintAddTrans2 = nullptr;
    RectTransform* skipAddTrans1 = nullptr;
    RectTransform* skipAddTrans2 = nullptr;
    /// The balance the shop shows while the coin counter is hidden; follows the wallet. May be null.
    Text* balanceText = nullptr;

    void PostInit() override;
    /// Opens the shop from the coin counter's plus: the home screen, if it is up, steps aside and
    /// comes back when the shop closes.
    void OpenFromCoinCounter();
    void Button_Coin();
    void Button_Booster();
    void Button_Close();
    /// id 0: one hint; anything else: three.
    void Button_BuyHint(int id);
    void Button_BuySkip(int id);
    void Button_FreeHint();
    /// Grants the free-coins pack without an advertisement.
    void AdsReward();

protected:
    /// Opens on the coin page and hides the coin counter, which the shop's own balance replaces.
    void OnShown() override;
    /// Brings the coin counter back and shows the panel the shop was opened over.
    void OnHidden() override;

private:
    void SetupPart();
    /// Takes `price` coins, or shows the warning and answers false when the balance is short.
    bool Pay(int price);
    /// The "+count" effect of a bought booster at its anchor, and the reward sound.
    void Confirm(int count, int type, const RectTransform* at);
    void LogOpen();
    void UpdateBalance();

    Connection walletListener_;
    Connection plusListener_;
};

}  // namespace rungle
