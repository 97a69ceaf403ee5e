#include "app/MainScreens.h"
#include "app/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "puzzle/WordLength.h"
#include "screens/DailyUI.h"
#include "screens/StoreLink.h"

namespace rungle {

using namespace ui;

namespace {

/// The most rungs the result row shows: a day's best is 5 to 7, and a detour or two fits.
constexpr int kMarkTiles = 12;

/// A word of four tiles; returns its letter labels.
std::vector<ITextLabel*> WordTiles(GameObject& parent, const std::string& name, float y) {
    GameObject& word = Box(parent, name, {0, y}, {500, 120});
    std::vector<ITextLabel*> letters;
    for (int i = 0; i < WORD_LENGTH; ++i) {
        GameObject& tile = Box(word, "Tile" + std::to_string(i),
                               {(i - (WORD_LENGTH - 1) / 2.0f) * 126, 0}, {112, 112});
        Paint(tile, "tile", SOFT, SOFT_DARK);
        letters.push_back(&AddLabel(tile, "Letter", " ", {0, 0}, {112, 112}, 68));
    }
    return letters;
}

/// The day's figures, each number over its caption, as on the win screen.
void Figures(GameObject& panel, DailyUI& daily) {
    GameObject& block = Box(panel, "Figures", {0, -506}, {900, 210});
    Paint(block, "tile", CARD, CARD_DARK);
    const char* captions[] = {"Played", "Won", "Streak", "Record"};
    ITextLabel** labels[] = {&daily.playedText, &daily.wonText, &daily.streakText, &daily.bestStreakText};
    for (int i = 0; i < 4; ++i) {
        const float x = (i - 1.5f) * 215.0f;
        *labels[i] = &AddLabel(block, std::string("Number") + char('0' + i), "0", {x, 35}, {200, 90}, 68);
        AddLabel(block, std::string("Caption") + char('0' + i), captions[i], {x, -55}, {200, 80}, 38, MUTED, MUTED_DARK);
    }
}

/// The result of the day won: a tile per rung, the coins won and Share.
void Result(GameObject& panel, GameObject& card, DailyUI& daily) {
    GameObject& marks = Box(card, "Marks", {0, -220}, {900, 70});
    for (int i = 0; i < kMarkTiles; ++i) {
        GameObject& tile = Box(marks, "Mark" + std::to_string(i), {0, 0}, {64, 64});
        daily.markTiles.push_back(&Paint(tile, "tile", DailyUI::MarkColour('b'), DailyUI::MarkColour('b')));
        // A hint's rung carries a bulb too, so the marks read without telling colours apart.
        daily.markHintIcons.push_back(&AddIcon(tile, "Hint", Icon::LIGHTBULB, {0, 0}, 46, 0xFFFFFF, 0xFFFFFF).gameObject());
    }
    GameObject& result = Box(panel, "Result", {0, -208}, {1000, 220});
    GameObject& reward = Box(result, "Reward", {-250, 0}, {300, 130});
    GameObject& coin = Box(reward, "Coin", {-80, 0}, {90, 90});
    coin.AddComponent<Image>().SetPicture("coin");
    coin.GetComponent<Image>()->raycastTarget = false;
    daily.rewardText = &AddLabel(reward, "RewardText", "+0", {50, 0}, {180, 120}, 80, GOLD, 0xF2C230);
    daily.rewardTrans = reward.GetComponent<RectTransform>();
    Button& share = AccentButton(result, "Button_Share", "SHARE", {160, 0}, {460, 160}, [&daily] { daily.Button_Share(); }, 72);
    AddIcon(share.gameObject(), "Icon", Icon::SHARE, {-150, 0}, 70, 0xFFFFFF, 0xFFFFFF);
    GameObject& shareCaption = *share.gameObject().Find("Text");
    shareCaption.GetComponent<RectTransform>()->anchoredPosition.x = 40;
    shareCaption.GetComponent<Text>()->grownInset.x = 85;  // grown, it keeps clear of the icon
    daily.shareTrans = share.gameObject().GetComponent<RectTransform>();
    AddLabel(result, "Legend", "Green: a best step   Yellow: a detour   Blue: a hint", {0, -118}, {1000, 60}, 36,
             MUTED, MUTED_DARK);
    daily.resultPart = &result;
}

}  // namespace

void BuildDailyUI(GameObject& manager) {
    GameObject& panel = ScreenPanel(manager, "DailyUI");
    auto& daily = panel.AddComponent<DailyUI>();
    daily.storeLink = STORE_LINK;
    BuildCoinCounter(panel, -300, 850);
    IconButton(panel, "Button_Home", Icon::HOME, {440, 850}, 130, [&daily] { daily.Button_Home(); });

    // From the top: the title and the date; the card with Play (or the result) under it; the
    // figures and the countdown; Statistics on the bottom edge. The four gaps between the top
    // bar, these three groups and Statistics are even, and share evenly whatever height the
    // screen has beyond 9:16 or gives up to the banner (HoldAtFraction below).
    AddLabel(panel, "Title", "DAILY LADDER", {0, 690}, {1000, 140}, 100);
    daily.dateText = &AddLabel(panel, "Date", "", {0, 585}, {900, 80}, 50, MUTED, MUTED_DARK);

    // The day's two words, the best number of moves between them, and (once won) a tile per rung:
    // placed for the won day, and moved down by half the tiles' row before, so what the card
    // shows has even room above and below it either way.
    GameObject& card = Box(panel, "Card", {0, 213}, {920, 580});
    Paint(card, "panel", CARD, CARD_DARK);
    daily.startLetters = WordTiles(card, "Start", 197);
    AddIcon(card, "Arrow", Icon::ARROW_DOWN, {0, 77}, 90, MUTED, MUTED_DARK);
    daily.endLetters = WordTiles(card, "End", -43);
    daily.bestText = &AddLabel(card, "Best", "", {0, -146}, {860, 80}, 50, MUTED, MUTED_DARK);
    Result(panel, card, daily);
    for (const char* name : {"Start", "Arrow", "End", "Best"})
        daily.cardContent.push_back(card.Find(name)->GetComponent<RectTransform>());
    daily.markRowRoom = 88;  // from under "Best" to the bottom of the tiles' row
    // Over the whole card while there is no ladder to show.
    GameObject& cover = Fill(card, "Preparing");
    Paint(cover, "panel", CARD, CARD_DARK);
    daily.preparingText = &AddLabel(cover, "Text", "Preparing today's ladder…", {0, 0}, {860, 80}, 48);
    daily.preparingObj = &cover;
    daily.preparingObj->SetActive(false);

    Button& play = AccentButton(panel, "Button_Play", "PLAY", {0, -208}, {620, 170}, [&daily] { daily.Button_Play(); }, 88);
    daily.playButton = &play.gameObject();
    daily.playCaption = play.gameObject().Find("Text")->GetComponent<Text>();

    Figures(panel, daily);
    daily.countdownText = &AddLabel(panel, "Countdown", "", {0, -673}, {900, 80}, 50, MUTED, MUTED_DARK);
    SoftButton(panel, "Button_Stats", "STATISTICS", {0, -820}, {620, 140}, [&daily] { daily.Button_Stats(); });
    // The top bar and Statistics are pinned to the edges (AdaptPanelsToScreen); the groups
    // between hold a quarter, half and three quarters of the way.
    constexpr float kPanelHeight = RectTransform::kCanvasSize.y;
    for (const char* name : {"Title", "Date"}) HoldAtFraction(*panel.Find(name), 0.75f, kPanelHeight);
    for (const char* name : {"Figures", "Countdown"}) HoldAtFraction(*panel.Find(name), 0.25f, kPanelHeight);

    GameObject& notice = Box(panel, "ShareNotice", {0, 20}, {640, 110});
    Paint(notice, "pill", INK, SOFT_DARK);
    AddLabel(notice, "Text", "Result copied to the clipboard", {0, 0}, {600, 100}, 44, 0xFFFFFF, 0xFFFFFF);
    notice.SetActive(false);
    daily.shareNotice = &notice;
    panel.SetActive(false);
}

}  // namespace rungle
