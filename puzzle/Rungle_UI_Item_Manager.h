#pragma once
// Rungle_UI_Item_Manager: the word board — the start-word row, a scrolling column of chain rows
// (the row being typed last), the end-word row and the move counter "n/best" with its medal.
// Grows the column as the chain gets longer, keeps the row being typed in view, and holds the
// sprites and letter colours every row uses. Knows nothing of the rules: the controller decides.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/ITextLabel.h"
#include "puzzle/Rungle_Item.h"

namespace rungle {

class GameObject;
class Image;
class RectTransform;
class ScrollView;

class Rungle_UI_Item_Manager : public ComponentOf<Rungle_UI_Item_Manager> {
public:
    /// "{0}/{1}": moves so far / the level's best.
    static constexpr const char* BEST = "{0}/{1}";

    /// The chain rows; row i holds the word of move i + 1. Row 0 comes from the scene, later rows
    /// are clones of it. Not owned.
    std::vector<Rungle_Item*> listItem;
    Rungle_Item* firstItem = nullptr;
    Rungle_Item* lastItem = nullptr;
    /// The move counter's label; may be null. The text is also kept in bestString.
    ITextLabel* bestText = nullptr;
    std::string bestString;
    /// Shown only while the moves are within the best.
    std::vector<GameObject*> bestEffs;
    /// Shown while the moves are at most two over the best.
    std::vector<GameObject*> bestEffs1;
    /// Images showing the medal of the current grade; entries may be null. Not owned.
    std::vector<Image*> bestImages;
    /// Medal pictures for grade 0 (within the best), 1 (one or two over), 2 (three or more over).
    std::array<std::string, 3> bestSprites{"MedalGold", "MedalSilver", "MedalBronze"};
    /// The picture the medal images show now.
    std::string bestImageSprite;
    int bestAtLevel = -1;
    int lastIndex = 0;

    /// The scroll view's rectangle (edge offsets switched between two settings) and the scrolled
    /// content (moved to keep the current row in view). Either may be null.
    RectTransform* scrollviewRect = nullptr;
    RectTransform* scrollContent = nullptr;
    /// The scroll view on scrollviewRect; may be null. Follows the two fields below.
    ScrollView* scrollView = nullptr;
    /// Whether the player may scroll the column by hand; set by the board.
    bool verticalScrolling = false;
    /// Scroll deceleration per second, 0..1; held at 0 while the board moves the content.
    float decelerationRate = 0.135f;

    /// Row height in layout units; with `itemSpacing1` one row's step down the column.
    float itemSizeY = 160;
    /// Gap over the first row of the column.
    float itemSpacing = 25;
    /// Gap between two rows of the column.
    float itemSpacing1 = 15;
    /// Chain rows the window shows whole. The row being typed is the window's last row, so the
    /// word it changes from is always directly above it. 2 unless the layout gives more room.
    int visibleRows = 2;
    /// Scroll view edge offsets while row 0 is current, and from row 1 on.
    Vec2 offsetMin{}, offsetMax{}, offsetMin1{}, offsetMax1{};

    // Row styles (sprite names and letter colours), read by the rows.
    std::string Sprite_BoxDefault = "BoxDefault";
    std::string Sprite_BoxDefaultLast = "BoxDefaultLast";
    std::string Sprite_BoxDefaultLastDarkMode = "BoxDefaultLastDark";
    std::string Sprite_BoxDefaultDarkMode = "BoxDefaultDark";
    std::string Sprite_BoxCurrent = "BoxCurrent";
    std::string Sprite_BoxCurrentDarkMode = "BoxCurrentDark";
    std::string Sprite_BoxCorrect = "BoxCorrect";
    Color Color_TextBoxDefault{0.13f, 0.15f, 0.2f, 1};
    Color Color_TextBoxDefaultLast{0.13f, 0.15f, 0.2f, 1};
    Color Color_TextBoxDefaultLastDarkMode{0.92f, 0.93f, 0.95f, 1};
    Color Color_TextBoxCorrect{1, 1, 1, 1};
    Color Color_TextBoxDarkMode{0.92f, 0.93f, 0.95f, 1};
    /// Added to a box sprite's name in the theme of that index: the festive theme has boxes of its
    /// own ("BoxCurrentNoel"). A theme past the list draws the normal ones.
    std::vector<std::string> themeSpriteSuffix{"", "Noel"};
    /// The high-contrast look, the same in every theme: boxes with this suffix ("BoxCorrectContrast"),
    /// the plain letters in these colours (a letter in place stays Color_TextBoxCorrect), and a
    /// border on every box — the next letter's a bold one in the accent, which is its mark.
    std::string contrastSpriteSuffix = "Contrast";
    /// The night box of a letter in place, which the other looks share with the day.
    std::string Sprite_BoxCorrectContrastDarkMode = "BoxCorrectDarkContrast";
    Color Color_TextBoxContrast = Color::Hex(0x0B0D12);
    Color Color_TextBoxContrastDarkMode = Color::White();
    std::string Sprite_BoxOutline = "tile_ring";
    std::string Sprite_BoxOutlineNext = "tile_ring_bold";
    Color Color_BoxOutline = Color::Hex(0x3A3F4C);
    Color Color_BoxOutlineDarkMode = Color::Hex(0xC8CDD8);
    Color Color_BoxOutlineNext = Color::Hex(0x1D4A9E);
    Color Color_BoxOutlineNextDarkMode = Color::Hex(0x9DBDFF);

    struct Style {
        std::string sprite;
        Color letterColor;
        /// The border over the box (a ring picture); none when empty.
        std::string outline;
        Color outlineColor{};
    };
    /// The sprite and letter colour of a box look in the light or dark mode of the normal theme.
    Style StyleFor(Rungle_Item::Look look, bool darkMode) const;
    /// The same in `theme`; a negative one draws the normal boxes.
    Style StyleFor(Rungle_Item::Look look, bool darkMode, Theme theme) const;
    /// The same, in the high-contrast look when `highContrast`.
    Style StyleFor(Rungle_Item::Look look, bool darkMode, Theme theme, bool highContrast) const;
    /// Gives a box image the style's picture and border.
    static void PaintBox(Image& box, const Style& style);

    void SetupNewLevel(const std::string& startWord, const std::string& endWord, int best);
    /// Shows the word being typed in row `currentWordIndex`, adding a row when it is one past the
    /// last; an index further out or below 0 is logged and ignored.
    void UpdateText(const std::string& currentWord, int currentWordIndex);
    void CheckAnswer(const std::string& answer, int index);
    void CheckLastItem(const std::string& word, const std::string& ans);
    void UpdateBest(int currentWordIndex) { SetBestText(currentWordIndex); }
    /// GradeOf (puzzle/Grade.h) as its table index: 0 within the best, 1 one or two over, 2 more.
    static int Grade(int moves, int best);
    /// Changes how many rows the window shows (the layout calls it when the room changes) and
    /// puts the row being typed at the window's foot again.
    void SetVisibleRows(int rows);
    /// Gives the column a new row step (`itemSizeY`, the layout spreads spare room into the gaps):
    /// every row made so far moves to its place under row 0, and the window is laid out again.
    /// `firstRowY` is row 0's centre below the content's top edge (negative).
    void SetRowStep(float step, float firstRowY);
    /// The content position that shows row `index` as the window's last row: 0 while the chain
    /// fits the window, then the top gap and one row step per row beyond it.
    float ScrollTargetFor(int index) const;
    /// A short sideways shake of row `index` (0.3 s): the word there was refused or is not
    /// complete. A row out of range is ignored.
    void ShakeRow(int index);
    /// True while a row shakes.
    bool IsShaking() const { return shaking_; }
    /// True while the board moves the content to bring a row into view.
    bool IsContentMoving() const { return contentMoving_; }

    void Describe(nlohmann::json& out) const override;

    Rungle_UI_Item_Manager() = default;
    /// Copies carry the settings; rows and effects are the scene's to point at the copies.
    Rungle_UI_Item_Manager(const Rungle_UI_Item_Manager& o);

protected:
    void OnDisable() override;

private:
    void SetBestText(int index);
    void CheckBoard(int currentIndex);
    Sequence PlaceContentNextFrameIE(int currentIndex);
    Sequence MoveContentIE(float targetY, float durationSec);
    Sequence ShakeIE(RectTransform* row, float homeX);
    void SetContentPosition(Vec2 position);
    float ContentY() const;
    void SetScrollOffsets(Vec2 min, Vec2 max);
    void SetVerticalScrolling(bool on);
    void SetDecelerationRate(float rate);
    void FitContent(int currentIndex);
    /// Window offsets, content size and position, scrolling switch for `visibleRows`.
    void Relayout();
    void StopContentMove();
    void StopShake();

    bool contentMoving_ = false;
    SequenceHandle contentMove_;
    SequenceHandle shake_;
    bool shaking_ = false;
    RectTransform* shakingRow_ = nullptr;
    float shakeHomeX_ = 0;
    /// The deceleration rate to restore when a move of the content ends.
    float savedDecelerationRate_ = 0;
    /// The content's height as the scene set it (at least the view's); -1 until first needed.
    float contentMinHeight_ = -1;
    Vec2 contentPosition_{};  // used when there is no content rectangle
};

}  // namespace rungle
