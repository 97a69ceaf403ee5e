#include "app/MainScreens.h"
#include "app/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/StatsUI.h"

namespace rungle {

using namespace ui;

namespace {

constexpr float kColumnWidth = 500;
/// Where the bars of a column stand, from the column card's centre.
constexpr float kBarBase = -560;

/// One row of a column: the caption on the left, the number on the right.
ITextLabel* Row(GameObject& card, const std::string& name, const std::string& caption, float y) {
    AddLabel(card, name + "Caption", caption, {-50, y}, {340, 90}, 44, MUTED, MUTED_DARK).hAlign = HAlign::Left;
    Text& number = AddLabel(card, name, "0", {150, y}, {160, 90}, 60);
    number.hAlign = HAlign::Right;
    return &number;
}

/// A column card: its heading, six rows of figures and the chart of moves over the best.
void BuildColumn(GameObject& panel, const std::string& name, const std::string& heading, float x,
                 StatsUI::Column& column) {
    GameObject& card = Box(panel, name, {x, -70}, {kColumnWidth, 1400});
    Paint(card, "panel", CARD, CARD_DARK);
    AddLabel(card, "Heading", heading, {0, 620}, {460, 100}, 56);
    column.played = Row(card, "Played", "Played", 510);
    column.won = Row(card, "Won", "Won", 420);
    column.winRate = Row(card, "WinRate", "Win rate", 330);
    column.perfect = Row(card, "Perfect", "Perfect", 240);
    column.streak = Row(card, "Streak", "Streak", 150);
    column.bestStreak = Row(card, "BestStreak", "Best streak", 60);

    AddLabel(card, "ChartTitle", "Moves over best", {0, -50}, {460, 80}, 42, MUTED, MUTED_DARK);
    const char* captions[] = {"Best", "+1", "+2", "3+"};
    for (int i = 0; i < 4; ++i) {
        const float bx = (i - 1.5f) * 108.0f;
        GameObject& bar = Box(card, std::string("Bar") + char('0' + i), {bx, kBarBase}, {72, 8});
        auto& rt = *bar.GetComponent<RectTransform>();
        rt.pivot = {0.5f, 0};  // grows upward from the baseline
        // The perfect column in the board's green, the others in the accent.
        const unsigned colour = i == 0 ? 0x3FA66B : ACCENT;
        Paint(bar, "tile", colour, i == 0 ? 0x3FA66B : 0x8FB3FF);
        column.bars[size_t(i)] = &rt;
        // The count rides on the bar's top.
        GameObject& count = Box(bar, "Count", {0, 34}, {100, 60});
        auto& countRt = *count.GetComponent<RectTransform>();
        countRt.anchorMin = countRt.anchorMax = {0.5f, 1};
        column.barCounts[size_t(i)] = &Label(count, "0", 40, INK, INK_DARK);
        AddLabel(card, std::string("BarCaption") + char('0' + i), captions[i], {bx, kBarBase - 45}, {100, 70}, 42,
                 MUTED, MUTED_DARK);
    }
}

}  // namespace

void BuildStatsUI(GameObject& manager) {
    GameObject& panel = ScreenPanel(manager, "StatsUI");
    auto& stats = panel.AddComponent<StatsUI>();
    stats.barMaxHeight = 330;
    // Grown, it keeps clear of the close button.
    AddLabel(panel, "Title", "STATISTICS", {0, 850}, {760, 140}, 96).grownInset.x = 20;
    IconButton(panel, "Button_Close", Icon::CLOSE, {440, 850}, 130, [&stats] { stats.Button_Close(); });
    BuildColumn(panel, "Levels", "LEVELS", -265, stats.levels);
    BuildColumn(panel, "Daily", "DAILY LADDER", 265, stats.daily);
    panel.SetActive(false);
}

}  // namespace rungle
