/*
 * Plays the example ladder as an endless coroutine over the label and box grids set in the scene.
 * PlayIE resets the grid with Clear, types the middle rows through SetLetter and SetLook, and
 * calls MarkPlayed after each word. SetLook both records a look in looks_ and paints it with the
 * board's style. Index checks let the grids and the word list differ in size.
 */
#include "screens/LadderDemo.h"

#include <cctype>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/ThemeHandler.h"
#include "puzzle/Rungle_GameplayController.h"
#include "puzzle/Rungle_UI_Item_Manager.h"

namespace rungle {

using Look = Rungle_Item::Look;

Look LadderDemo::LookAt(size_t row, size_t i) const {
    return row < looks_.size() && i < looks_[row].size() ? looks_[row][i] : Look::Plain;
}

void LadderDemo::SetLook(size_t row, size_t i, Look look) {
    // looks_ is sized lazily from boxes, with new boxes Plain, the same answer LookAt gives for a
    // box outside it.
    if (looks_.size() < boxes.size()) looks_.resize(boxes.size());
    if (row >= boxes.size() || i >= boxes[row].size()) return;
    if (looks_[row].size() < boxes[row].size()) looks_[row].resize(boxes[row].size(), Look::Plain);
    looks_[row][i] = look;
    // The board's own pictures and letter colours, so the popup means what play shows.
    const auto* puzzle = Rungle_GameplayController::Instance;
    const auto* board = puzzle ? puzzle->uiItemManager : nullptr;
    // The look is already recorded here, so LookAt reports it even when there is no board to take
    // a style from.
    if (!board) return;
    const auto style =
        board->StyleFor(look, ThemeHandler::IsDark(), ThemeHandler::CurrentTheme(), ThemeHandler::HighContrast());
    if (boxes[row][i]) Rungle_UI_Item_Manager::PaintBox(*boxes[row][i], style);
    if (row < letters.size() && i < letters[row].size() && letters[row][i]) letters[row][i]->color = style.letterColor;
}

void LadderDemo::SetLetter(size_t row, size_t i, char c) {
    // A zero character empties the label. The cast to unsigned char is there because toupper is
    // undefined for other negative values.
    if (row < letters.size() && i < letters[row].size() && letters[row][i])
        letters[row][i]->SetText(c ? std::string(1, char(std::toupper(static_cast<unsigned char>(c)))) : "");
}

void LadderDemo::Clear() {
    const size_t last = boxes.empty() ? 0 : boxes.size() - 1;
    for (size_t row = 0; row < boxes.size(); ++row) {
        // The start and end words are given; the rows between are typed.
        const bool given = row == 0 || row == last;
        for (size_t i = 0; i < boxes[row].size(); ++i) {
            SetLetter(row, i, given && row < words.size() && i < words[row].size() ? words[row][i] : 0);
            SetLook(row, i, row == last ? Look::UnmatchedLast : Look::Plain);
        }
    }
    // Compares the start word with the end word, so the end row begins with letters they share
    // already lit. "cold" and "warm" share none.
    if (!words.empty()) MarkPlayed(0);
}

// Compares by position: "cord" against "warm" matches box 2 alone, "ward" matches boxes 0, 1 and
// 2. The end row is rewritten on each call, so it follows the newest word and can lose a match.
// Passing the last word compares it with itself and lights the end row.
void LadderDemo::MarkPlayed(size_t row) {
    if (boxes.empty() || words.empty() || row >= words.size()) return;
    const size_t last = boxes.size() - 1;
    const std::string& end = words.back();
    const std::string& word = words[row];
    for (size_t i = 0; i < word.size() && i < end.size(); ++i) {
        const bool matched = word[i] == end[i];
        // The start row keeps its plain look, and the end row is set by the next line.
        if (row != 0 && row < last) SetLook(row, i, matched ? Look::Matched : Look::Plain);
        SetLook(last, i, matched ? Look::Matched : Look::UnmatchedLast);
    }
}

Sequence LadderDemo::PlayIE() {
    for (;;) {
        Clear();
        co_await WaitSeconds(0.8f);
        // Types the rows between the ends: 1 to 3 for five boxes rows and five words.
        for (size_t row = 1; row + 1 < boxes.size() && row < words.size(); ++row) {
            const std::string& word = words[row];
            for (size_t i = 0; i < boxes[row].size() && i < word.size(); ++i) {
                SetLook(row, i, Look::Next);
                co_await WaitSeconds(letterSec);
                SetLetter(row, i, word[i]);
                SetLook(row, i, Look::Plain);
            }
            co_await WaitSeconds(0.2f);
            MarkPlayed(row);
            co_await WaitSeconds(0.6f);
        }
        // The last step plays the end word itself: the end row lights up whole.
        if (boxes.size() == words.size()) MarkPlayed(words.size() - 1);
        co_await WaitSeconds(1.6f);
    }
}

}  // namespace rungle
