// The ladder looked back on (the block the win screen and the skip popup share), the skip popup
// and the question before a rewind.
#include <algorithm>

#include "app/MainScreens.h"
#include "app/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Icon.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/LadderView.h"
#include "screens/RewindUI.h"
#include "screens/SkipLadderUI.h"

namespace rungle {

using namespace ui;

namespace {

// The marks' colours; each reads on the card of both looks, and each mark has its own shape too.
constexpr unsigned MARK_BEST = 0x23804C, MARK_BEST_DARK = 0x5CC98A;
constexpr unsigned MARK_DETOUR = 0xB56A00, MARK_DETOUR_DARK = 0xF0A830;
constexpr unsigned MARK_HINT = ACCENT, MARK_HINT_DARK = 0x8FB3FF;
constexpr uint32_t ICON_CHECK = 0xE5CA, ICON_ROUTE = 0xF184;

/// The three marks of one rung, at `x` in `row`, all hidden.
void Marks(GameObject& row, LadderView::Slot& slot, float x, float size) {
    slot.markBest = &AddIcon(row, "MarkBest", ICON_CHECK, {x, 0}, size, MARK_BEST, MARK_BEST_DARK).gameObject();
    slot.markDetour = &AddIcon(row, "MarkDetour", ICON_ROUTE, {x, 0}, size, MARK_DETOUR, MARK_DETOUR_DARK).gameObject();
    slot.markHint = &AddIcon(row, "MarkHint", Icon::LIGHTBULB, {x, 0}, size, MARK_HINT, MARK_HINT_DARK).gameObject();
    for (GameObject* mark : {slot.markBest, slot.markDetour, slot.markHint}) mark->SetActive(false);
}

/// What the marks mean, in one line.
void Legend(GameObject& block, float y, float size) {
    GameObject& legend = Box(block, "Legend", {0, y}, {800, size * 1.4f});
    struct Entry {
        uint32_t icon;
        unsigned light, dark;
        const char* caption;
        float x;
    };
    const Entry entries[] = {{ICON_CHECK, MARK_BEST, MARK_BEST_DARK, "best route", -250},
                             {ICON_ROUTE, MARK_DETOUR, MARK_DETOUR_DARK, "detour", 20},
                             {Icon::LIGHTBULB, MARK_HINT, MARK_HINT_DARK, "hint", 230}};
    for (const Entry& e : entries) {
        const std::string name = e.caption;
        AddIcon(legend, "Icon " + name, e.icon, {e.x - size * 1.6f, 0}, size, e.light, e.dark);
        // Left-aligned from just right of its icon.
        Text& caption = AddLabel(legend, "Caption " + name, e.caption, {e.x - size * 0.8f + size * 4, 0},
                                 {size * 8, size * 1.4f}, size, MUTED, MUTED_DARK);
        caption.hAlign = HAlign::Left;
    }
}

}  // namespace

LadderView& BuildLadderView(GameObject& parent, Vec2 position, Vec2 size, int rows) {
    GameObject& block = Box(parent, "Ladder", position, size);
    Paint(block, "tile", SOFT, SOFT_DARK);
    auto& view = block.AddComponent<LadderView>();
    // From the top: the column heads and the rows, held to the top edge; from the bottom: the
    // summary, where the chain left the best routes and what the marks mean, held to the bottom
    // edge. So the block can be cut to the rows in use (LadderView::fitRows).
    constexpr float kHead = 64, kLines = 160;
    const float top = size.y / 2, bottom = -size.y / 2;
    view.rowStep = (size.y - kHead - kLines) / float(rows);
    view.fixedHeight = kHead + kLines;
    const float wordSize = std::min(view.rowStep * 0.85f, 44.0f);
    const float playerX = -size.x / 4 + 20, bestX = size.x / 4, markX = playerX - 115;
    GameObject& head = Box(block, "Head", {0, top - 40}, {size.x, 50});
    PinToEdge(head, true, size.y);
    view.head = &head;
    view.headY = head.GetComponent<RectTransform>()->anchoredPosition.y;
    AddLabel(head, "Player", "YOU", {playerX, 0}, {300, 50}, 32, MUTED, MUTED_DARK);
    AddLabel(head, "Best", "BEST", {bestX, 0}, {300, 50}, 32, MUTED, MUTED_DARK);
    for (int r = 0; r < rows; ++r) {
        const float y = top - kHead - view.rowStep * (float(r) + 0.5f);
        GameObject& row = Box(block, "Row" + std::to_string(r), {0, y}, {size.x, view.rowStep});
        PinToEdge(row, true, size.y);
        LadderView::Slot slot;
        slot.row = &row;
        slot.rowY = row.GetComponent<RectTransform>()->anchoredPosition.y;
        slot.playerWord = &AddLabel(row, "Player", "", {playerX, 0}, {260, view.rowStep}, wordSize);
        slot.bestWord = &AddLabel(row, "Best", "", {bestX, 0}, {260, view.rowStep}, wordSize);
        Marks(row, slot, markX, wordSize * 0.95f);
        view.slots.push_back(slot);
    }
    view.summaryText = &AddLabel(block, "Summary", "", {0, bottom + 124}, {size.x - 40, 52}, 38);
    view.routeText = &AddLabel(block, "Route", "", {0, bottom + 78}, {size.x - 40, 44}, 32, MUTED, MUTED_DARK);
    Legend(block, bottom + 32, 30);
    for (const char* name : {"Summary", "Route", "Legend"}) PinToEdge(*block.Find(name), false, size.y);
    return view;
}

void BuildSkipLadderUI(GameObject& manager) {
    GameObject& panel = Fill(manager, "SkipLadderUI");
    auto& skip = panel.AddComponent<SkipLadderUI>();
    PopupAnimator(panel);
    // The card fits the ladder: the titles held to its top, Continue to its bottom, the ladder
    // hanging under the titles and cut to its rows.
    constexpr float kCardHeight = 1340, kLadderHeight = 900;
    GameObject& card = PopupCard(panel, {920, kCardHeight});
    skip.card = card.GetComponent<RectTransform>();
    skip.cardBeyondLadder = kCardHeight - kLadderHeight;
    skip.titleText = &AddLabel(card, "Title", "SKIPPED", {0, 580}, {860, 110}, 68);
    AddLabel(card, "Subtitle", "The best ladder", {0, 500}, {860, 70}, 44, MUTED, MUTED_DARK);
    skip.ladderView = &BuildLadderView(card, {0, 440}, {840, kLadderHeight}, 11);
    skip.ladderView->fitRows = true;
    skip.ladderView->grownMaxHeight = kLadderHeight;  // a larger text size grows fewer rows only
    auto* ladder = skip.ladderView->gameObject().GetComponent<RectTransform>();
    ladder->pivot.y = 1;  // grows and shrinks downwards from under the titles
    AccentButton(card, "Button_Continue", "CONTINUE", {0, -570}, {600, 150}, [&skip] { skip.Button_Continue(); }, 64);
    for (const char* name : {"Title", "Subtitle", "Ladder"}) PinToEdge(*card.Find(name), true, kCardHeight);
    PinToEdge(*card.Find("Button_Continue"), false, kCardHeight);
    panel.SetActive(false);
}

void BuildRewindUI(GameObject& manager) {
    GameObject& panel = Fill(manager, "RewindUI");
    auto& rewind = panel.AddComponent<RewindUI>();
    PopupAnimator(panel);
    GameObject& card = PopupCard(panel, {860, 600});
    rewind.titleText = &AddLabel(card, "Title", "Take back 1 word?", {0, 170}, {800, 110}, 66);
    rewind.messageText = &AddLabel(card, "Message", "", {0, 30}, {800, 150}, 44, MUTED, MUTED_DARK);
    SoftButton(card, "Button_No", "KEEP", {-200, -180}, {340, 140}, [&rewind] { rewind.Button_No(); }, 56);
    AccentButton(card, "Button_Yes", "TAKE BACK", {200, -180}, {340, 140}, [&rewind] { rewind.Button_Yes(); }, 50);
    panel.SetActive(false);
}

}  // namespace rungle
