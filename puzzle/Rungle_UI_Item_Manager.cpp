/*
 * Drives the column of word rows between the start and end words, and the counter against the
 * level's best. SetupNewLevel puts everything back to row 0; after that UpdateText takes each
 * change of the word being typed. A change of row resizes and repositions the content and updates
 * the counter, while typing within a row scrolls at most. lastIndex tells the two apart, and
 * Relayout works from it when the window or row step changes. Scroll moves and shakes run as
 * coroutines, and their flags, handles and saved values are shared with the Stop methods that cut
 * them short.
 */
#include "puzzle/Rungle_UI_Item_Manager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "data/AccessPrefs.h"
#include "platform/AsciiText.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "puzzle/Grade.h"

namespace rungle {
namespace {

void ShowAll(const std::vector<GameObject*>& objects, bool show) {
    for (auto* o : objects)
        if (o) o->SetActive(show);
}

}  // namespace

// Members are listed by hand, so a new setting must be added here or copies silently get its
// default. The state of a running move or shake and contentMinHeight_ are left out on purpose of
// the list's rule: a copy starts at rest and measures its own content. The copied pointers refer
// to the source's objects until they are re-pointed.
Rungle_UI_Item_Manager::Rungle_UI_Item_Manager(const Rungle_UI_Item_Manager& o)
    : ComponentOf(o), listItem(o.listItem), firstItem(o.firstItem), lastItem(o.lastItem), bestText(o.bestText),
      bestString(o.bestString), bestEffs(o.bestEffs), bestEffs1(o.bestEffs1), bestImages(o.bestImages),
      bestSprites(o.bestSprites),
      bestImageSprite(o.bestImageSprite), bestAtLevel(o.bestAtLevel), lastIndex(o.lastIndex),
      scrollviewRect(o.scrollviewRect), scrollContent(o.scrollContent), scrollView(o.scrollView), verticalScrolling(o.verticalScrolling),
      decelerationRate(o.decelerationRate), itemSizeY(o.itemSizeY), itemSpacing(o.itemSpacing),
      itemSpacing1(o.itemSpacing1), offsetMin(o.offsetMin), offsetMax(o.offsetMax), offsetMin1(o.offsetMin1),
      offsetMax1(o.offsetMax1), Sprite_BoxDefault(o.Sprite_BoxDefault), Sprite_BoxDefaultLast(o.Sprite_BoxDefaultLast),
      Sprite_BoxDefaultLastDarkMode(o.Sprite_BoxDefaultLastDarkMode),
      Sprite_BoxDefaultDarkMode(o.Sprite_BoxDefaultDarkMode), Sprite_BoxCurrent(o.Sprite_BoxCurrent),
      Sprite_BoxCurrentDarkMode(o.Sprite_BoxCurrentDarkMode), Sprite_BoxCorrect(o.Sprite_BoxCorrect),
      Color_TextBoxDefault(o.Color_TextBoxDefault), Color_TextBoxDefaultLast(o.Color_TextBoxDefaultLast),
      Color_TextBoxDefaultLastDarkMode(o.Color_TextBoxDefaultLastDarkMode),
      Color_TextBoxCorrect(o.Color_TextBoxCorrect), Color_TextBoxDarkMode(o.Color_TextBoxDarkMode),
      themeSpriteSuffix(o.themeSpriteSuffix), contrastSpriteSuffix(o.contrastSpriteSuffix),
      Sprite_BoxCorrectContrastDarkMode(o.Sprite_BoxCorrectContrastDarkMode),
      Color_TextBoxContrast(o.Color_TextBoxContrast), Color_TextBoxContrastDarkMode(o.Color_TextBoxContrastDarkMode),
      Sprite_BoxOutline(o.Sprite_BoxOutline), Sprite_BoxOutlineNext(o.Sprite_BoxOutlineNext),
      Color_BoxOutline(o.Color_BoxOutline), Color_BoxOutlineDarkMode(o.Color_BoxOutlineDarkMode),
      Color_BoxOutlineNext(o.Color_BoxOutlineNext), Color_BoxOutlineNextDarkMode(o.Color_BoxOutlineNextDarkMode) {}

Rungle_UI_Item_Manager::Style Rungle_UI_Item_Manager::StyleFor(Rungle_Item::Look look, bool darkMode, Theme theme,
                                                               bool highContrast) const {
    if (!highContrast) return StyleFor(look, darkMode, theme);
    // Starts from the two-argument lookup, so no theme suffix gets in: a plain dark box becomes
    // "BoxDefaultDarkContrast" in every theme.
    Style style = StyleFor(look, darkMode);
    style.sprite += contrastSpriteSuffix;
    // The base lookup gives a matched box one sprite for day and night, so the suffix alone would
    // yield "BoxCorrectContrast" in both. The night name therefore replaces the whole string
    // instead of being appended.
    if (look == Rungle_Item::Look::Matched && darkMode) style.sprite = Sprite_BoxCorrectContrastDarkMode;
    if (look != Rungle_Item::Look::Matched) style.letterColor = darkMode ? Color_TextBoxContrastDarkMode : Color_TextBoxContrast;
    const bool next = look == Rungle_Item::Look::Next;
    style.outline = next ? Sprite_BoxOutlineNext : Sprite_BoxOutline;
    style.outlineColor = next ? (darkMode ? Color_BoxOutlineNextDarkMode : Color_BoxOutlineNext)
                              : (darkMode ? Color_BoxOutlineDarkMode : Color_BoxOutline);
    return style;
}

void Rungle_UI_Item_Manager::PaintBox(Image& box, const Style& style) {
    box.SetPicture(style.sprite);
    // Set even when the style has no outline, so a box repainted from the high-contrast look to a
    // normal one drops its border.
    box.SetOutline(style.outline, style.outlineColor);
}

Rungle_UI_Item_Manager::Style Rungle_UI_Item_Manager::StyleFor(Rungle_Item::Look look, bool darkMode,
                                                               Theme theme) const {
    Style style = StyleFor(look, darkMode);
    // The cast turns a negative theme into a huge index, so this one comparison rejects values on
    // both sides of the list.
    if (std::size_t(theme) < themeSpriteSuffix.size()) style.sprite += themeSpriteSuffix[std::size_t(theme)];
    return style;
}

Rungle_UI_Item_Manager::Style Rungle_UI_Item_Manager::StyleFor(Rungle_Item::Look look, bool darkMode) const {
    using Look = Rungle_Item::Look;
    const auto style = [](const std::string& sprite, Color letter) { return Style{sprite, letter, "", {}}; };
    switch (look) {
        case Look::Matched: return style(Sprite_BoxCorrect, Color_TextBoxCorrect);
        case Look::Next:
            return darkMode ? style(Sprite_BoxCurrentDarkMode, Color_TextBoxDarkMode)
                            : style(Sprite_BoxCurrent, Color_TextBoxDefault);
        case Look::UnmatchedLast:
            return darkMode ? style(Sprite_BoxDefaultLastDarkMode, Color_TextBoxDefaultLastDarkMode)
                            : style(Sprite_BoxDefaultLast, Color_TextBoxDefaultLast);
        // Leaves the switch for the return below, which also serves as the fallback for a value
        // outside the enum.
        case Look::Plain: break;
    }
    return darkMode ? style(Sprite_BoxDefaultDarkMode, Color_TextBoxDarkMode)
                    : style(Sprite_BoxDefault, Color_TextBoxDefault);
}

int Rungle_UI_Item_Manager::Grade(int moves, int best) { return GradeIndex(GradeOf(moves, best)); }

void Rungle_UI_Item_Manager::SetupNewLevel(const std::string& startWord, const std::string& endWord, int best) {
    // Must be set before SetBestText below, which builds the counter and the medal from it.
    bestAtLevel = best;
    // Rows cloned for an earlier level stay in the list, cleared and hidden, and are used again as
    // the new chain grows.
    for (auto* row : listItem) {
        row->Clear();
        row->Hide();
    }
    if (!listItem.empty()) {
        listItem[0]->Clear();
        listItem[0]->Show();
    }
    if (firstItem) firstItem->SetContent(AsciiUpper(startWord));
    if (lastItem) lastItem->SetContent(AsciiUpper(endWord));
    lastIndex = 0;
    FitContent(0);
    CheckBoard(0);
    SetBestText(0);
    if (lastItem) lastItem->CheckWithAnswer(AsciiLower(startWord), AsciiLower(endWord));
}

void Rungle_UI_Item_Manager::UpdateText(const std::string& currentWord, int currentWordIndex) {
    // An index equal to the row count is allowed and means "add a row". An empty list is refused
    // because row 0 is the template for clones.
    if (listItem.empty() || currentWordIndex < 0 || currentWordIndex > int(listItem.size())) {
        Log::Error("BOARD: no row " + std::to_string(currentWordIndex) + " to show \"" + currentWord + "\"");
        return;
    }
    if (currentWordIndex == int(listItem.size())) {
        StopShake();  // a clone of a row caught mid-shake would keep its offset
        // The clone starts at row 0's position, so its shift is counted from there, not from the
        // row above: with the default sizes row 3 goes 3 * (160 + 15) = 525 units down.
        GameObject& original = listItem[0]->gameObject();
        GameObject& clone = GameObject::Clone(original, *original.parent());
        clone.SetName(original.name() + std::to_string(currentWordIndex));
        listItem.push_back(clone.GetComponent<Rungle_Item>());
        // Each row sits one row height and one spacing below the one before it.
        if (auto* rt = clone.GetComponent<RectTransform>())
            rt->anchoredPosition.y -= float(currentWordIndex) * (itemSizeY + itemSpacing1);
    }
    Rungle_Item* row = listItem[currentWordIndex];
    row->SetContent(AsciiUpper(currentWord));
    row->Show();
    // Rows after the current one are hidden, not removed, so stepping back and forward again needs
    // no new clones.
    for (std::size_t i = currentWordIndex + 1; i < listItem.size(); ++i) listItem[i]->Hide();

    // SetupNewLevel leaves lastIndex at 0, so typing in row 0 of a new level skips this branch;
    // the layout is already done.
    if (currentWordIndex != lastIndex) {
        lastIndex = currentWordIndex;
        FitContent(currentWordIndex);
        CheckBoard(currentWordIndex);
        SetBestText(currentWordIndex);
        return;
    }
    // A letter typed after the player dragged the column away brings the row back into view.
    if (currentWordIndex < visibleRows) return;
    const float target = ScrollTargetFor(currentWordIndex);
    // Differences up to 15 units are left alone. The contentMoving_ test keeps quick typing from
    // starting a second move, which would save the held rate of 0 as the one to restore.
    if (std::fabs(target - ContentY()) > 15 && !contentMoving_) contentMove_ = StartCoroutine(MoveContentIE(target, 0.25f));
}

float Rungle_UI_Item_Manager::ScrollTargetFor(int index) const {
    // With two visible rows and the default sizes, rows 0 and 1 give 0, row 2 gives 25 + 175 = 200
    // and row 3 gives 25 + 350 = 375.
    const int beyond = index - visibleRows + 1;
    if (beyond <= 0) return 0;
    // The gap over the first row is scrolled away too, so the window's top edge falls between two
    // rows and never shows a sliver of the one above.
    return itemSpacing + (itemSizeY + itemSpacing1) * float(beyond);
}

void Rungle_UI_Item_Manager::SetVisibleRows(int rows) {
    rows = std::max(1, rows);
    // An unchanged count returns early, so a repeated layout call does not cut off a running
    // scroll.
    if (rows == visibleRows) return;
    visibleRows = rows;
    Relayout();
}

void Rungle_UI_Item_Manager::SetRowStep(float step, float firstRowY) {
    // Other methods compute the step as itemSizeY + itemSpacing1, so the gap is taken off here to
    // make that sum equal step again. A step of 190 with a gap of 15 stores 175, which need not be
    // the drawn height of a row.
    itemSizeY = step - itemSpacing1;
    for (std::size_t i = 0; i < listItem.size(); ++i)
        if (auto* rt = listItem[i]->gameObject().GetComponent<RectTransform>())
            rt->anchoredPosition.y = firstRowY - float(i) * step;
    Relayout();
}

void Rungle_UI_Item_Manager::Relayout() {
    // A move still running would overwrite the position set below on its next frame. The offsets
    // come before FitContent, which measures the window, and the position is set at once, without
    // the one-frame wait of CheckBoard.
    StopContentMove();
    SetScrollOffsets(lastIndex == 0 ? offsetMin : offsetMin1, lastIndex == 0 ? offsetMax : offsetMax1);
    FitContent(lastIndex);
    SetContentPosition({scrollContent ? scrollContent->anchoredPosition.x : contentPosition_.x, ScrollTargetFor(lastIndex)});
    SetVerticalScrolling(lastIndex >= visibleRows);
}

void Rungle_UI_Item_Manager::CheckBoard(int currentIndex) {
    // The row change decides where the content goes; a scroll begun while typing in the row
    // before (a hint types and submits in one frame) would otherwise carry it back there.
    StopContentMove();
    // Three cases, here with two visible rows: row 0 uses its own window offsets, row 1 the later
    // offsets with the content still at the top, and rows from 2 on are scrolled and may be
    // dragged.
    if (currentIndex == 0) {
        SetScrollOffsets(offsetMin, offsetMax);
        SetContentPosition({0, 0});
        SetVerticalScrolling(false);
        return;
    }
    SetScrollOffsets(offsetMin1, offsetMax1);
    if (currentIndex < visibleRows) {
        SetContentPosition({0, 0});
        SetVerticalScrolling(false);
        return;
    }
    // One frame later, once the new row has its place in the column.
    if (isActiveAndEnabled()) StartCoroutine(PlaceContentNextFrameIE(currentIndex));
}

Sequence Rungle_UI_Item_Manager::PlaceContentNextFrameIE(int currentIndex) {
    co_await NextFrame();
    SetContentPosition({scrollContent ? scrollContent->anchoredPosition.x : contentPosition_.x,
                        ScrollTargetFor(currentIndex)});
    SetVerticalScrolling(true);
}

Sequence Rungle_UI_Item_Manager::MoveContentIE(float targetY, float durationSec) {
    contentMoving_ = true;
    // SetDecelerationRate overwrites the decelerationRate field as well, so the old value has to
    // be kept apart. StopContentMove restores it if the move is cut short.
    savedDecelerationRate_ = decelerationRate;
    SetDecelerationRate(0);
    const float fromY = ContentY();
    float elapsedSec = 0;
    while (elapsedSec < durationSec) {
        co_await NextFrame();
        elapsedSec += Time::deltaTime();
        // Capped at 1, so a long last frame ends on the target and not past it. With the square, a
        // move from 0 to 200 has covered only 50 at half time.
        const float t = std::fmin(elapsedSec / durationSec, 1.0f);
        const float eased = t * t;  // ease-in quadratic
        Vec2 p = scrollContent ? scrollContent->anchoredPosition : contentPosition_;
        SetContentPosition({p.x, fromY + (targetY - fromY) * eased});
    }
    SetDecelerationRate(savedDecelerationRate_);
    contentMoving_ = false;
}

void Rungle_UI_Item_Manager::ShakeRow(int index) {
    if (index < 0 || index >= int(listItem.size())) return;
    auto* rt = listItem[index]->gameObject().GetComponent<RectTransform>();
    if (!rt || !isActiveAndEnabled()) return;
    if (AccessPrefs::ReducedMotion()) return;  // the warning alone tells the word was refused
    // Must run before the home position is read: it puts a row caught mid-swing back, which would
    // otherwise take its displaced x as home and drift with each shake.
    StopShake();
    shakingRow_ = rt;
    shakeHomeX_ = rt->anchoredPosition.x;
    shaking_ = true;
    shake_ = StartCoroutine(ShakeIE(rt, shakeHomeX_));
}

Sequence Rungle_UI_Item_Manager::ShakeIE(RectTransform* row, float homeX) {
    // Three swings that die away: 0.3 s, 24 units at first.
    constexpr float durationSec = 0.3f, amplitude = 24, swings = 3;
    float elapsedSec = 0;
    while (elapsedSec < durationSec) {
        co_await NextFrame();
        elapsedSec += Time::deltaTime();
        const float t = std::fmin(elapsedSec / durationSec, 1.0f);
        // Each swing takes 0.1 s. At t = 1/12 the sine peaks and the offset is 24 * 11/12 = 22
        // units. Only x is written, so a row that SetRowStep moves meanwhile keeps its new y.
        row->anchoredPosition.x = homeX + amplitude * (1 - t) * std::sin(t * swings * 6.2831853f);
    }
    row->anchoredPosition.x = homeX;
    shaking_ = false;
}

void Rungle_UI_Item_Manager::StopShake() {
    // After a shake has run out, shakingRow_ and shakeHomeX_ still hold old values; the flag keeps
    // them from being applied.
    if (!shaking_) return;
    StopCoroutine(shake_);
    if (shakingRow_) shakingRow_->anchoredPosition.x = shakeHomeX_;
    shaking_ = false;
}

void Rungle_UI_Item_Manager::OnDisable() {
    // Hiding stops the move's sequence; without this the board would think it still moving and
    // never scroll again, with the scroll view's deceleration left at 0. A shake ends in place.
    StopContentMove();
    StopShake();
}

void Rungle_UI_Item_Manager::StopContentMove() {
    // Without a running move savedDecelerationRate_ is stale, or 0 if no move has run yet, and
    // restoring it would change the scroll view's rate. A stopped coroutine does not reach its own
    // last lines, so they are repeated here. The content stays where it was; placing it is up to
    // the caller.
    if (!contentMoving_) return;
    StopCoroutine(contentMove_);
    SetDecelerationRate(savedDecelerationRate_);
    contentMoving_ = false;
}

void Rungle_UI_Item_Manager::FitContent(int currentIndex) {
    if (!scrollContent) return;
    // Read once, before the first resize below. Read again later, it would include the added
    // height and the content would grow with every call.
    if (contentMinHeight_ < 0) contentMinHeight_ = scrollContent->sizeDelta.y;
    // The scroll view keeps a drag within the content, so the content must reach as far as the
    // board scrolls it for this row; otherwise a drag snaps the column back.
    // The content fills the window and reaches one row step further per row beyond it.
    const float window = scrollviewRect ? scrollviewRect->rect().height : contentMinHeight_;
    // A window of 400 and a scene height of 300 give 400 + 375 = 775 for row 3 with the default
    // sizes, and 400 for a row that needs no scrolling.
    scrollContent->sizeDelta.y = std::fmax(window, contentMinHeight_) + ScrollTargetFor(currentIndex);
}

void Rungle_UI_Item_Manager::SetContentPosition(Vec2 position) {
    contentPosition_ = position;
    if (scrollContent) scrollContent->anchoredPosition = position;
}

float Rungle_UI_Item_Manager::ContentY() const {
    // The rectangle comes first because a drag by the player moves it without updating
    // contentPosition_.
    return scrollContent ? scrollContent->anchoredPosition.y : contentPosition_.y;
}

void Rungle_UI_Item_Manager::SetScrollOffsets(Vec2 min, Vec2 max) {
    if (!scrollviewRect) return;
    scrollviewRect->SetOffsetMin(min);
    scrollviewRect->SetOffsetMax(max);
}

void Rungle_UI_Item_Manager::SetVerticalScrolling(bool on) {
    // The field is kept even without a scroll view, and Describe reports it.
    verticalScrolling = on;
    if (scrollView) scrollView->vertical = on;
}

void Rungle_UI_Item_Manager::SetDecelerationRate(float rate) {
    decelerationRate = rate;
    if (scrollView) scrollView->decelerationRate = rate;
}

void Rungle_UI_Item_Manager::SetBestText(int index) {
    // The index of the row being typed equals the number of moves already made, so row 0 shows
    // "0/5" for a best of 5.
    bestString = std::to_string(index) + "/" + std::to_string(bestAtLevel);
    if (bestText) bestText->SetText(bestString);
    const int grade = Grade(index, bestAtLevel);
    // For a best of 5, up to 5 moves show both effect groups, 6 and 7 only bestEffs1, and 8 or
    // more neither.
    if (grade == 0) {
        ShowAll(bestEffs, true);
        ShowAll(bestEffs1, true);
    } else {
        ShowAll(bestEffs, false);
        ShowAll(bestEffs1, grade == 1);
    }
    // The grade is used directly as an index, so Grade must stay within 0 to 2, the size of
    // bestSprites.
    bestImageSprite = bestSprites[grade];
    for (Image* image : bestImages)
        if (image) image->SetPicture(bestImageSprite);
}

void Rungle_UI_Item_Manager::CheckAnswer(const std::string& answer, int index) {
    if (index < 0 || index >= int(listItem.size())) {
        Log::Error("BOARD: no row " + std::to_string(index) + " to mark");
        return;
    }
    // Rows are filled in upper case by UpdateText, so both sides are lowered before they are
    // compared.
    const std::string lower = AsciiLower(answer);
    listItem[index]->CheckWithAnswer(lower);
    // The end row is marked from the word that row index holds now, so that row must be filled
    // before this call.
    if (lastItem) lastItem->CheckWithAnswer(AsciiLower(listItem[index]->GetCurrentAnswer()), lower);
}

void Rungle_UI_Item_Manager::CheckLastItem(const std::string& word, const std::string& ans) {
    if (lastItem) lastItem->CheckWithAnswer(AsciiLower(word), AsciiLower(ans));
}

void Rungle_UI_Item_Manager::Describe(nlohmann::json& out) const {
    // Reports the stored strings, not the widgets, so the result is the same when the label or the
    // medal images are null.
    out["best"] = bestString;
    out["medal"] = bestImageSprite;
    out["rows"] = listItem.size();
    out["scrolling"] = verticalScrolling;
    out["visibleRows"] = visibleRows;
    out["shaking"] = shaking_;
}

}  // namespace rungle
