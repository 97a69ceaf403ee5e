#pragma once
// Rungle_Item: one row of letter boxes on the word board. Shows a word letter by letter, shows
// where the next letter goes, marks the letters that stand where a reference word has them, and
// restyles itself when dark mode changes. With the shape-marks setting a matched letter also
// carries an underline in the letter's colour, so the mark does not rest on colour alone. Its sprites
// and colours are those of the board it sits under. Knows nothing of levels or of the rules.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Signal.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "presentation/Theme.h"
#include "puzzle/WordLength.h"

namespace rungle {

class Image;
class Rungle_UI_Item_Manager;
class Text;

class Rungle_Item : public ComponentOf<Rungle_Item> {
public:
    /// How a box looks; the board maps each to a sprite and a letter colour for the theme.
    enum class Look : char { Plain = '.', Next = '_', UnmatchedLast = 'u', Matched = 'x' };

    /// Labels showing the letters, left to right, and the box behind each; optional (the row
    /// keeps its letters and looks itself), entries may be null. Not owned.
    std::vector<Text*> allTextContent;
    std::vector<Image*> allTextBoxImage;
    /// The underline of each letter, shown on a matched box while shape marks are on; optional.
    std::vector<Image*> allShapeMarks;
    /// Whether setting a word restyles the boxes and the row follows theme changes.
    bool isChangeSprite = true;
    /// True for the end-word row.
    bool isLastItem = false;
    /// True after the row was marked against a reference word; false after every SetContent.
    bool didCheckAnswer = false;

    /// Boxes of the row; four in the game. Set before the row is first used.
    void SetBoxCount(std::size_t count);
    std::size_t BoxCount() const { return letters_.size(); }

    void SetContent(const std::string& content);
    void Clear() { SetContent(""); }
    void Show();
    void Hide();
    /// Marks the row's own letters against `answer` (lower case, the end word). A theme change
    /// marks the row again against the same word.
    void CheckWithAnswer(const std::string& answer);
    /// Marks the row against `answer` (lower case) using the letters of `checkWord`.
    void CheckWithAnswer(const std::string& checkWord, const std::string& answer);
    /// The shown letters joined, upper case as shown; shorter than the box count when some are empty.
    std::string GetCurrentAnswer() const;
    void CheckDarkMode(Theme t, bool darkMode);
    void SetLastSibling();

    /// Letter of box i ("" when empty), its look, and the sprite and colour the look gave it.
    const std::string& Letter(std::size_t i) const { return letters_[i]; }
    Look BoxLook(std::size_t i) const { return looks_[i]; }
    const std::string& BoxSprite(std::size_t i) const { return sprites_[i]; }
    Color LetterColor(std::size_t i) const { return colors_[i]; }
    /// One character per box: 'x' matched, '_' next letter, '.' plain, 'u' unmatched end-word box.
    std::string Marks() const;

    void Describe(nlohmann::json& out) const override;
    void RemapReferences(const CloneMap& map) override;

    Rungle_Item() { SetBoxCount(WORD_LENGTH); }
    /// A copy keeps letters and looks but is not listening to theme changes.
    Rungle_Item(const Rungle_Item& o);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLook(std::size_t i, Look look, bool darkMode);
    void ShowLetter(std::size_t i);
    /// Shows or hides box i's underline for its look and the shape-marks setting.
    void ShowShape(std::size_t i);
    bool FollowsTheme() const { return isChangeSprite && !isLastItem; }
    static bool CurrentDark();

    /// The answer of the last marking; a theme change marks the row against it again.
    std::string markedAgainst_;
    std::vector<std::string> letters_;
    std::vector<Look> looks_;
    std::vector<std::string> sprites_;
    std::vector<Color> colors_;
    Connection themeListener_;
    Connection accessListener_;
};

}  // namespace rungle
