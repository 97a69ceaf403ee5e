/*
 * Fills the scene's rows with the player's chain and a shortest chain, then fits the rows to their
 * number and the text size. Show stores the review, has ShowColumn write both columns through
 * RowsFor, hides spare rows and calls LayOutRows. LayOutRows works from the stored row count and
 * the designed positions, so it can be repeated after the text size or height bound changes.
 */
#include "screens/LadderView.h"

#include <nlohmann/json.hpp>

#include "platform/AsciiText.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rungle {
namespace {

// Negative, so neither can be mistaken for a word index; ShowColumn tests for index >= 0 first.
constexpr int kEllipsis = -1, kEmpty = -2;

std::string Moves(int n) { return std::to_string(n) + (n == 1 ? " move" : " moves"); }

void SetActive(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

std::string Joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

}  // namespace

std::vector<int> LadderView::RowsFor(int words, int rows) {
    std::vector<int> shown(size_t(std::max(rows, 0)), kEmpty);
    if (words <= rows) {
        for (int i = 0; i < words; ++i) shown[size_t(i)] = i;
        return shown;
    }
    // Slots not written keep kEmpty, and a row count of zero or less gives an empty list.
    if (rows < 3) {  // too few rows for both ends and the gap: the start of the chain
        for (int i = 0; i < rows; ++i) shown[size_t(i)] = i;
        return shown;
    }
    // The start and the end count most: the first half (rounded up) and the last words, the
    // "…" row between.
    const int head = rows / 2, tail = rows - 1 - head;
    for (int i = 0; i < head; ++i) shown[size_t(i)] = i;
    shown[size_t(head)] = kEllipsis;
    // For 9 words in 6 rows, head is 3 and tail is 2, giving 0, 1, 2, -1, 7, 8.
    for (int i = 0; i < tail; ++i) shown[size_t(head + 1 + i)] = words - tail + i;
    return shown;
}

std::string LadderView::SummaryLine(const LadderReview& review) {
    if (review.bestMoves < 0) return "No chain reaches the end word";
    return "Best " + Moves(review.bestMoves) + " \u00B7 " + review.CountText();
}

// The order of the tests matters: a chain that left the shortest routes is told so even if it won,
// and the zero-move case is reached only for a level not won.
std::string LadderView::RouteLine(const LadderReview& review) {
    if (review.bestMoves < 0) return "";
    if (review.leftAt > 0) return "You left every shortest route at move " + std::to_string(review.leftAt);
    if (review.won) return "You stayed on a shortest route all the way";
    if (review.Moves() == 0) return "Skipped before the first move";
    return "Still on a shortest route after " + Moves(review.Moves());
}

void LadderView::ShowColumn(const std::vector<std::string>& words, bool player) {
    const auto rows = RowsFor(int(words.size()), int(slots.size()));
    for (size_t r = 0; r < slots.size(); ++r) {
        const Slot& slot = slots[r];
        const int index = rows[r];
        ITextLabel* label = player ? slot.playerWord : slot.bestWord;
        if (label) label->SetText(index >= 0 ? AsciiUpper(words[size_t(index)]) : index == kEllipsis ? "\u2026" : "");
        if (!player) continue;
        // The start word is no rung: it has no mark.
        const bool marked = index >= 1 && size_t(index - 1) < shown_.marks.size();
        // marks has no entry for the start word, so word 1 uses marks[0]. Best is a mere filler
        // for unmarked rows, where `marked` switches off the three objects.
        const RungMark mark = marked ? shown_.marks[size_t(index - 1)] : RungMark::Best;
        SetActive(slot.markBest, marked && mark == RungMark::Best);
        SetActive(slot.markDetour, marked && mark == RungMark::Detour);
        SetActive(slot.markHint, marked && mark == RungMark::Hint);
    }
}

void LadderView::Show(const LadderReview& review) {
    // Must come before ShowColumn, which takes the marks from shown_.
    shown_ = review;
    ShowColumn(review.playerChain, true);
    ShowColumn(review.bestChain, false);
    const size_t used = std::max(review.playerChain.size(), review.bestChain.size());
    // The longer chain decides how many rows stay visible. The cap at the slot count also keeps
    // the subtraction in LayOutRows from wrapping.
    shownRows_ = std::min(used, slots.size());
    for (size_t r = 0; r < slots.size(); ++r) SetActive(slots[r].row, r < shownRows_);
    LayOutRows();
    if (summaryText) summaryText->SetText(SummaryLine(review));
    if (routeText) routeText->SetText(RouteLine(review));
}

// Grows the pitch with the text size, up to the height bound, but never below rowStep. With
// rowStep 40, scale 1.5, fixedHeight 100 and a bound of 400, 6 rows want 60 and get 300 / 6 = 50;
// 8 rows would get 37.5 and stay at 40.
float LadderView::GrownStep(size_t rows) const {
    const float scale = Text::TextScale();
    if (!fitRows || scale <= 1.0f || rows == 0) return rowStep;
    float step = rowStep * scale;
    if (grownMaxHeight > 0) step = std::min(step, (grownMaxHeight - fixedHeight) / float(rows));
    return std::max(step, rowStep);
}

void LadderView::LayOutRows() {
    // Growing from 40 to 50 lowers row 0 by 5 and row 1 by 15: half the extra height for the row
    // itself and a whole one for each row above.
    const float step = GrownStep(shownRows_);
    // With 6 of 8 rows in use and a step of 40, heads and rows move down 40, half the unused room.
    // A fitted block shrinks instead.
    const float shift = fitRows ? 0 : float(slots.size() - shownRows_) * rowStep / 2;
    for (size_t r = 0; r < slots.size(); ++r) {
        auto* rect = slots[r].row ? slots[r].row->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        // The rows hang from the first one's top edge, `step` apart.
        rect->anchoredPosition.y = slots[r].rowY - shift - (step - rowStep) * (float(r) + 0.5f);
        // The height is tested too, because a row grown earlier must be set back once the step
        // returns to rowStep.
        if (step == rowStep && rect->sizeDelta.y == rowStep) continue;  // as designed
        rect->sizeDelta.y = step;
        // A word's rectangle reaches into the rows beside it, the marks' room, so its text can
        // grow as far as the pitch leaves clear between the words.
        for (ITextLabel* word : {slots[r].playerWord, slots[r].bestWord})
            if (auto* label = dynamic_cast<Text*>(word))
                if (auto* wordRect = label->gameObject().GetComponent<RectTransform>())
                    wordRect->sizeDelta.y = step == rowStep ? rowStep : step * 1.5f;
    }
    if (auto* rect = head ? head->GetComponent<RectTransform>() : nullptr) rect->anchoredPosition.y = headY - shift;
    if (fitRows)
        if (auto* rect = gameObject().GetComponent<RectTransform>())
            rect->sizeDelta.y = fixedHeight + float(shownRows_) * step;
}

void LadderView::Describe(nlohmann::json& out) const {
    out["level"] = shown_.level;
    out["player"] = Joined(shown_.playerChain);
    out["bestChain"] = Joined(shown_.bestChain);
    out["best"] = shown_.bestMoves;
    out["count"] = shown_.shortestCount;
    std::string marks;
    // Writes each mark's enum value as one character, in rung order.
    for (RungMark m : shown_.marks) marks += char(m);
    out["marks"] = marks;
    out["leftAt"] = shown_.leftAt;
    out["won"] = shown_.won;
}

}  // namespace rungle
