/*
 * Keeps a row's letters and looks as its own state and pushes them out to whatever labels, boxes
 * and underlines it was given. SetContent stores a word and drops earlier marks; CheckWithAnswer
 * then compares letters with a reference word. Both restyle through SetLook, which asks the parent
 * board for sprite and colour. While enabled, the row listens for setting and theme changes and
 * rebuilds its display from the stored state.
 */
#include "puzzle/Rungle_Item.h"

#include <nlohmann/json.hpp>

#include "data/AccessPrefs.h"
#include "platform/AsciiText.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/ThemeHandler.h"
#include "puzzle/Rungle_UI_Item_Manager.h"

namespace rungle {

// The two connections are left out, so the copy subscribes in its own OnEnable. The copied
// pointers still name the source row's widgets until RemapReferences swaps them.
Rungle_Item::Rungle_Item(const Rungle_Item& o)
    : ComponentOf(o), allTextContent(o.allTextContent), allTextBoxImage(o.allTextBoxImage),
      allShapeMarks(o.allShapeMarks), isChangeSprite(o.isChangeSprite), isLastItem(o.isLastItem),
      didCheckAnswer(o.didCheckAnswer), markedAgainst_(o.markedAgainst_), letters_(o.letters_), looks_(o.looks_), sprites_(o.sprites_),
      colors_(o.colors_) {}

// Resizes the four vectors together: SetLook indexes them with the same i and no bounds check, so
// their lengths must stay equal. Letters and looks are reset, but no widget is repainted.
void Rungle_Item::SetBoxCount(std::size_t count) {
    letters_.assign(count, "");
    looks_.assign(count, Look::Plain);
    sprites_.assign(count, "");
    colors_.assign(count, Color::White());
}

bool Rungle_Item::CurrentDark() { return ThemeHandler::IsDark(); }

void Rungle_Item::SetLook(std::size_t i, Look look, bool darkMode) {
    looks_[i] = look;
    const auto* board = gameObject().GetComponentInParent<Rungle_UI_Item_Manager>();
    if (!board) return;  // not on a board: the look is kept and styled once the row is on one
    const auto style = board->StyleFor(look, darkMode, ThemeHandler::CurrentTheme(), ThemeHandler::HighContrast());
    sprites_[i] = style.sprite;
    colors_[i] = style.letterColor;
    if (i < allTextBoxImage.size() && allTextBoxImage[i]) Rungle_UI_Item_Manager::PaintBox(*allTextBoxImage[i], style);
    if (i < allTextContent.size() && allTextContent[i]) allTextContent[i]->color = style.letterColor;
    if (i < allShapeMarks.size() && allShapeMarks[i]) allShapeMarks[i]->color = style.letterColor;
    ShowShape(i);
}

void Rungle_Item::ShowShape(std::size_t i) {
    if (i >= allShapeMarks.size() || !allShapeMarks[i]) return;
    // Both conditions are read afresh, so this must run after a look changes as well as after the
    // setting does.
    allShapeMarks[i]->gameObject().SetActive(looks_[i] == Look::Matched && AccessPrefs::ShapeMarks());
}

void Rungle_Item::ShowLetter(std::size_t i) {
    if (i < allTextContent.size() && allTextContent[i]) allTextContent[i]->SetText(letters_[i]);
}

void Rungle_Item::RemapReferences(const CloneMap& map) {
    for (auto*& label : allTextContent) label = map.MapComponent(label);
    for (auto*& box : allTextBoxImage) box = map.MapComponent(box);
    for (auto*& dot : allShapeMarks) dot = map.MapComponent(dot);
}

// With four boxes, "CA" gives the letters C, A and two empty ones, and the looks "..__" cut to a
// single next box: "..\_." A full word leaves no next box, and characters beyond the last box are
// dropped.
void Rungle_Item::SetContent(const std::string& content) {
    didCheckAnswer = false;
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        letters_[i] = i < content.size() ? std::string(1, content[i]) : std::string();
        ShowLetter(i);
    }
    // Such a row keeps the looks of its last marking even though didCheckAnswer is now false.
    if (!isChangeSprite) return;
    const bool dark = CurrentDark();
    for (std::size_t i = 0; i < looks_.size(); ++i) SetLook(i, i == content.size() ? Look::Next : Look::Plain, dark);
}

void Rungle_Item::Show() { gameObject().SetActive(true); }
void Rungle_Item::Hide() { gameObject().SetActive(false); }

void Rungle_Item::CheckWithAnswer(const std::string& answer) {
    didCheckAnswer = true;
    markedAgainst_ = answer;
    const bool dark = CurrentDark();
    for (std::size_t i = 0; i < answer.size() && i < letters_.size(); ++i) {
        // Only the row's letter is lowered, so `answer` must already be lower case. The empty test
        // comes first because an empty box has no character to read. "CART" against "cold" gives
        // "x...".
        const bool matched = !letters_[i].empty() && answer[i] == AsciiLower(letters_[i][0]);
        SetLook(i, matched ? Look::Matched : Look::Plain, dark);
    }
}

void Rungle_Item::CheckWithAnswer(const std::string& checkWord, const std::string& answer) {
    didCheckAnswer = true;
    markedAgainst_ = answer;
    const bool dark = CurrentDark();
    for (std::size_t i = 0; i < answer.size() && i < letters_.size(); ++i) {
        // The letters compared come from `checkWord`, not from the row, so the end-word row can
        // show its own word while marking how far another one got: "CART" against "cold" gives
        // "xuuu" there.
        const bool matched = i < checkWord.size() && answer[i] == AsciiLower(checkWord[i]);
        SetLook(i, matched ? Look::Matched : (isLastItem ? Look::UnmatchedLast : Look::Plain), dark);
    }
}

std::string Rungle_Item::GetCurrentAnswer() const {
    std::string word;
    for (const auto& letter : letters_) word += letter;
    return word;
}

// An unmarked row rebuilds its looks from its letters: the first empty box becomes the next one,
// and later empty ones stay plain.
void Rungle_Item::CheckDarkMode(Theme t, bool darkMode) {
    (void)t;
    if (didCheckAnswer) {
        // Marked again against the word it was marked with (the end word the board passed in);
        // marking reads the theme switcher's flag, which already holds the new mode.
        CheckWithAnswer(std::string(markedAgainst_));
        return;
    }
    bool nextGiven = false;
    for (std::size_t i = 0; i < looks_.size(); ++i) {
        const bool plain = !letters_[i].empty() || nextGiven;
        SetLook(i, plain ? Look::Plain : Look::Next, darkMode);
        nextGiven = nextGiven || !plain;
    }
}

void Rungle_Item::SetLastSibling() { gameObject().SetAsLastSibling(); }

std::string Rungle_Item::Marks() const {
    std::string marks;
    // The enumerators' values are the characters themselves, so changing one changes this text.
    for (Look look : looks_) marks += static_cast<char>(look);
    return marks;
}

void Rungle_Item::OnEnable() {
    if (!accessListener_.connected()) {
        accessListener_ = AccessPrefs::onChanged.Add([this] {
            for (std::size_t i = 0; i < looks_.size(); ++i) ShowShape(i);
        });
        // The setting may have changed while the row was disabled and not listening.
        for (std::size_t i = 0; i < looks_.size(); ++i) ShowShape(i);
    }
    // Decided at enabling, so isChangeSprite and isLastItem must be set before then to affect the
    // subscription.
    if (!FollowsTheme() || themeListener_.connected()) return;
    themeListener_ = ThemeHandler::onThemeUpdated.Add([this](Theme t, bool dark) { CheckDarkMode(t, dark); });
}

void Rungle_Item::OnDisable() {
    accessListener_.Reset();
    themeListener_.Reset();
}

void Rungle_Item::Describe(nlohmann::json& out) const {
    out["text"] = GetCurrentAnswer();
    out["marks"] = Marks();
}

}  // namespace rungle
