#include "app/MainScreens.h"
#include "app/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/NotEnoughCoinPanel.h"
#include "screens/ShopGemUI.h"

namespace rungle {

using namespace ui;

namespace {

/// One offer card: what it gives on the left, the price button on the right.
Button& Offer(GameObject& parent, const std::string& name, const std::string& what, const std::string& price,
              float y, std::function<void()> onClick) {
    GameObject& card = Box(parent, name + "Card", {0, y}, {900, 200});
    Paint(card, "tile", CARD, CARD_DARK);
    AddLabel(card, "What", what, {-170, 0}, {500, 160}, 58).hAlign = HAlign::Left;
    Button& buy = AccentButton(card, name, price, {250, 0}, {330, 140}, std::move(onClick), 56);
    return buy;
}

/// The balance in the corner the coin counter keeps on the home screen (the counter hides while
/// the shop is up): coins flying to the counter land on this coin.
void Balance(GameObject& panel, ShopGemUI& shop) {
    GameObject& pill = Box(panel, "Balance", {-360, 820}, {280, 110});
    Paint(pill, "pill", CARD, CARD_DARK);
    GameObject& coin = Box(pill, "Coin", {-90, 0}, {80, 80});
    coin.AddComponent<Image>().SetPicture("coin");
    coin.GetComponent<Image>()->raycastTarget = false;
    shop.balanceText = &AddLabel(pill, "Amount", "0", {35, 0}, {170, 100}, 58);
}

/// The tab of the page shown reads as chosen at a glance: filled with the accent, its caption
/// white, over the soft button beneath; it belongs to its page's objects.
GameObject& SelectedTab(GameObject& panel, const std::string& name, const std::string& caption, float x) {
    GameObject& tab = Box(panel, name, {x, 620}, {420, 140});
    Paint(tab, "tile", ACCENT, 0x8FB3FF);
    AddLabel(tab, "Text", caption, {0, 0}, {420, 140}, 64, 0xFFFFFF, PAPER_DARK);
    return tab;
}

}  // namespace

void BuildShopGemUI(GameObject& manager) {
    GameObject& panel = ScreenPanel(manager, "ShopGemUI");
    auto& shop = panel.AddComponent<ShopGemUI>();
    AddLabel(panel, "Title", "SHOP", {0, 820}, {600, 140}, 100);
    IconButton(panel, "Button_Close", Icon::CLOSE, {440, 820}, 130, [&shop] { shop.Button_Close(); });
    Balance(panel, shop);
    SoftButton(panel, "Button_Coin", "COINS", {-230, 620}, {420, 140}, [&shop] { shop.Button_Coin(); });
    SoftButton(panel, "Button_Booster", "BOOSTERS", {230, 620}, {420, 140}, [&shop] { shop.Button_Booster(); });
    GameObject& coinTab = SelectedTab(panel, "CoinTabMark", "COINS", -230);
    GameObject& boosterTab = SelectedTab(panel, "BoosterTabMark", "BOOSTERS", 230);

    GameObject& coins = Box(panel, "CoinPart", {0, 0}, {1080, 1100});
    GameObject& free = Box(coins, "FreeCoins", {0, 250}, {900, 500});
    Paint(free, "panel", CARD, CARD_DARK);
    GameObject& pile = Box(free, "Coin", {0, 130}, {150, 150});
    pile.AddComponent<Image>().SetPicture("coin");
    pile.GetComponent<Image>()->raycastTarget = false;
    AddLabel(free, "What", "25 free coins", {0, 5}, {800, 90}, 64);
    Button& watch = AccentButton(free, "Button_FreeHint", "WATCH AN AD", {0, -150}, {560, 140},
                                 [&shop] { shop.Button_FreeHint(); }, 56);
    shop.listTransformOfferButton.push_back(watch.gameObject().GetComponent<RectTransform>());
    AddLabel(coins, "Note", "Win levels to earn more:<br>15 coins for a perfect ladder.", {0, -140}, {860, 160}, 48,
             MUTED, MUTED_DARK);
    shop.CoinPart = {&coins, &coinTab};

    GameObject& boosters = Box(panel, "BoosterPart", {0, 0}, {1080, 1100});
    struct Pack {
        const char* name;
        const char* what;
        int price;
        bool hint;
        int id;
    };
    const Pack packs[] = {{"Button_BuyHint_0", "1 hint", ShopGemUI::HINT_PRICE_1, true, 0},
                          {"Button_BuyHint_1", "3 hints", ShopGemUI::HINT_PRICE_3, true, 1},
                          {"Button_BuySkip_0", "1 skip", ShopGemUI::SKIP_PRICE_1, false, 0},
                          {"Button_BuySkip_1", "3 skips", ShopGemUI::SKIP_PRICE_3, false, 1}};
    RectTransform** anchors[] = {&shop.hintAddTrans1, &shop.hintAddTrans2, &shop.skipAddTrans1, &shop.skipAddTrans2};
    for (int i = 0; i < 4; ++i) {
        const Pack& p = packs[i];
        const bool hint = p.hint;
        const int id = p.id;
        // The "+n" of a buy rises 275 units over its price button's centre: the first card stands
        // low enough that it tops out under the tabs (their foot at 550).
        Button& buy = Offer(boosters, p.name, p.what, std::to_string(p.price) + " coins", 260 - i * 230.0f,
                            [&shop, hint, id] {
                                if (hint) shop.Button_BuyHint(id);
                                else shop.Button_BuySkip(id);
                            });
        *anchors[i] = buy.gameObject().GetComponent<RectTransform>();
    }
    shop.BoosterPart = {&boosters, &boosterTab};

    GameObject& warn = Box(panel, "WarnNotEnoughCoin", {0, -720}, {760, 130});
    Paint(warn, "pill", WARN, WARN);
    AddLabel(warn, "Text", "Not enough coins", {0, 0}, {700, 120}, 56, 0xFFFFFF, 0xFFFFFF);
    warn.SetActive(false);
    shop.warnNotEnoughCoin = &warn;
    panel.SetActive(false);
}

void BuildNotEnoughCoinPanel(GameObject& manager) {
    GameObject& panel = Fill(manager, "NotEnoughCoinPanel");
    auto& offer = panel.AddComponent<NotEnoughCoinPanel>();
    PopupAnimator(panel);
    // The title stays clear of the close button in the corner; both buttons sit inside the card.
    GameObject& card = PopupCard(panel, {880, 1000});
    AddLabel(card, "Title", "NOT ENOUGH COINS", {0, 320}, {640, 110}, 62);
    GameObject& coin = Box(card, "Coin", {0, 165}, {160, 160});
    coin.AddComponent<Image>().SetPicture("coin");
    coin.GetComponent<Image>()->raycastTarget = false;
    offer.coinStartPos = coin.GetComponent<RectTransform>();
    AddLabel(card, "Message", "Watch an ad for 25 coins,<br>or visit the shop.", {0, -15}, {780, 150}, 50, MUTED,
             MUTED_DARK);
    AccentButton(card, "Button_Ad", "WATCH AN AD", {0, -200}, {600, 150}, [&offer] { offer.Button_Ad(); }, 60);
    SoftButton(card, "Button_Shop", "SHOP", {0, -375}, {600, 130}, [&offer] { offer.Button_Shop(); });
    IconButton(card, "Button_Close", Icon::CLOSE, {365, 425}, 120, [&offer] { offer.Button_Close(); });
    panel.SetActive(false);
}

}  // namespace rungle
