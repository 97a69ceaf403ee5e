#include "app/MainScreens.h"
#include "app/UiKit.h"
#include "screens/StatUI_Win.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/AdsButton.h"
#include "screens/LadderView.h"
#include "screens/StoreLink.h"
#include "screens/WinUI.h"

namespace rungle {

using namespace ui;

namespace {

/// The five numbers of the statistics block, each over its caption.
void BuildStats(GameObject& card, float y) {
    GameObject& block = Box(card, "StatUI_Win", {0, y}, {840, 136});
    Paint(block, "tile", SOFT, SOFT_DARK);
    auto& stats = block.AddComponent<StatUI_Win>();
    const char* captions[] = {"Streak", "Record", "Played", "Won", "Perfect"};
    ITextLabel** labels[] = {&stats.currentSteakTMP, &stats.bestSteakTMP, &stats.gamePlayedTMP, &stats.gameWinTMP,
                             &stats.gamePerfectTMP};
    for (int i = 0; i < 5; ++i) {
        const float x = (i - 2) * 160.0f;
        // The rectangles reach to the block's edges and nearly to the next column, so a larger
        // text size has room to grow them.
        *labels[i] = &AddLabel(block, std::string("Number") + char('0' + i), "0", {x, 20}, {156, 96}, 50);
        AddLabel(block, std::string("Caption") + char('0' + i), captions[i], {x, -36}, {156, 62}, 30, MUTED, MUTED_DARK);
    }
}

}  // namespace

void BuildWinUI(GameObject& manager) {
    GameObject& panel = ScreenPanel(manager, "WinUI");
    auto& win = panel.AddComponent<WinUI>();
    win.storeLink = STORE_LINK;
    BuildCoinCounter(panel, -300, 850);
    IconButton(panel, "Button_Share", Icon::SHARE, {460, 850}, 120, [&win] { win.Button_Share(); });

    // From the top: the grade (medal, title, moves), the coins won, the ladder looked back on
    // (the player's chain beside a shortest one) cut to its rows, the statistics and, while a
    // rewarded advertisement is loaded, its offer. The card fits them (WinUI::FitCard) and stays
    // centred between the coin counter and Next; at its tallest (eleven rows and the offer) it is
    // 1300 units, so it stays clear of both with the banner up too.
    constexpr float kCardHeight = 1300, kLadderTop = 390;
    GameObject& card = Box(panel, "Card", {0, 40}, {920, kCardHeight});
    Paint(card, "panel", CARD, CARD_DARK);
    win.card = card.GetComponent<RectTransform>();
    win.ladderTop = kCardHeight / 2 - kLadderTop;
    win.cardGap = 14;
    win.cardMargin = 36;
    win.cardMaxHeight = kCardHeight;
    GameObject& medal = Box(card, "Medal", {-310, 570}, {124, 124});
    win.medalImage = &Paint(medal, "MedalGold", 0xFFFFFF, 0xFFFFFF);
    win.titleText = &AddLabel(card, "Title", "PERFECT!", {70, 592}, {620, 90}, 74);
    win.movesText = &AddLabel(card, "Moves", "", {70, 525}, {620, 50}, 38, MUTED, MUTED_DARK);

    GameObject& reward = Box(card, "Reward", {0, 443}, {420, 84});
    GameObject& coin = Box(reward, "Coin", {-95, 0}, {66, 66});
    coin.AddComponent<Image>().SetPicture("coin");
    coin.GetComponent<Image>()->raycastTarget = false;
    // Taller than its row, so a larger text size has room to grow the amount.
    win.rewardText = &AddLabel(reward, "RewardText", "+0", {45, 0}, {220, 124}, 68, GOLD, 0xF2C230);
    win.rewardTrans = reward.GetComponent<RectTransform>();

    win.ladderView = &BuildLadderView(card, {0, kLadderTop}, {840, 730}, 11);
    win.ladderView->fitRows = true;
    win.ladderView->gameObject().GetComponent<RectTransform>()->pivot.y = 1;  // hangs under the coins
    BuildStats(card, -422);
    win.statsTrans = card.Find("StatUI_Win")->GetComponent<RectTransform>();

    // Wide enough that the offer reads on one line next to its icon.
    Button& ad = AddButton(card, "Button_Ad", {0, -559}, {780, 110}, SOFT, SOFT_DARK, [&win] { win.Button_Ad(); });
    AddIcon(ad.gameObject(), "Icon", Icon::PLAY, {-320, 0}, 64, ACCENT, 0x8FB3FF);
    AddLabel(ad.gameObject(), "Text", "WATCH AN AD: COINS x2", {40, 0}, {660, 100}, 44);
    auto& adLook = ad.gameObject().AddComponent<AdsButton>();
    // Unavailable, the offer is not there at all: a button that can only fail is no offer.
    adLook.thisButton = &ad;
    adLook.setPressable = [&ad](bool on) { ad.gameObject().SetActive(on); };
    win.adRewardButton = &adLook;
    for (const char* name : {"Medal", "Title", "Moves", "Reward", "Ladder", "StatUI_Win", "Button_Ad"})
        PinToEdge(*card.Find(name), true, kCardHeight);

    AccentButton(panel, "Button_Next", "NEXT", {90, -780}, {600, 170}, [&win] { win.Button_Next(); }, 80);
    IconButton(panel, "Button_Home", Icon::HOME, {-330, -780}, 160, [&win] { win.Button_Home(); });

    GameObject& notice = Box(panel, "ShareNotice", {0, -600}, {640, 110});
    Paint(notice, "pill", INK, SOFT_DARK);
    AddLabel(notice, "Text", "Result copied to the clipboard", {0, 0}, {600, 100}, 42, 0xFFFFFF, 0xFFFFFF);
    notice.SetActive(false);
    win.shareNotice = &notice;
    panel.SetActive(false);
}

}  // namespace rungle
