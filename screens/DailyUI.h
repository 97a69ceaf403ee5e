#pragma once
// DailyUI: the daily ladder's screen, opened from home. Shows the day's date and its two end
// words, Play (or Continue with a chain in progress) until the day is won, then the result — moves
// against the best, one coloured tile per rung and Share for the result card — with the coins of
// the win flying in. Below: the daily's own figures and the time left to the next ladder, counted
// to local midnight. Knows nothing of how the ladder is chosen.
#include <string>
#include <vector>

#include "platform/Sequence.h"
#include "platform/ui/ITextLabel.h"
#include "screens/Panel.h"

namespace rungle {

class GameObject;
class Image;
class RectTransform;

class DailyUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline DailyUI* Instance = nullptr;

    // Set in the scene; any may be null.
    ITextLabel* dateText = nullptr;
    /// Four letters each of the start and the end word.
    std::vector<ITextLabel*> startLetters;
    std::vector<ITextLabel*> endLetters;
    /// "Best: 6 moves" before the day is won, the result after.
    ITextLabel* bestText = nullptr;
    /// Play or Continue, shown until the day is won.
    GameObject* playButton = nullptr;
    ITextLabel* playCaption = nullptr;
    /// The result: the rung tiles, the coins and Share.
    GameObject* resultPart = nullptr;
    std::vector<Image*> markTiles;
    /// The bulb on each tile, shown on a hint's rung.
    std::vector<GameObject*> markHintIcons;
    ITextLabel* rewardText = nullptr;
    RectTransform* rewardTrans = nullptr;
    RectTransform* shareTrans = nullptr;
    /// The words and the line under them in the card, placed for the won day with the rung
    /// tiles under them; before, they move down by half of markRowRoom (the tiles' row), so the
    /// card keeps even room above and below what it shows.
    std::vector<RectTransform*> cardContent;
    float markRowRoom = 0;
    /// Shown while the word list still loads, or when it holds no ladder today.
    GameObject* preparingObj = nullptr;
    ITextLabel* preparingText = nullptr;
    ITextLabel* playedText = nullptr;
    ITextLabel* wonText = nullptr;
    ITextLabel* streakText = nullptr;
    ITextLabel* bestStreakText = nullptr;
    ITextLabel* countdownText = nullptr;
    /// The short "copied" note once the clipboard took a share; may be null.
    GameObject* shareNotice = nullptr;
    std::string storeLink;

    /// The colour of a rung tile by its mark (a RungMark's letter), on both looks.
    static unsigned MarkColour(char mark);

    void PostInit() override;
    /// Opens on the day's result after a win; flies the coins the win stored.
    void ShowResult();
    /// The result card of the day won, or empty before.
    std::string ShareText() const;

    void Button_Play();
    void Button_Share();
    void Button_Home();
    void Button_Stats();

protected:
    void OnShown() override { Refresh(); }
    void OnHidden() override;
    void Update() override;

private:
    /// Fills every label for today: the ladder, the state of the day, the figures.
    void Refresh();
    void RefreshCountdown();
    /// The coins of the win just made beside Share; none on a later visit.
    void ShowReward(int coins);
    Sequence RewardIE();
    SequenceHandle hideNotice_;
    /// Moves cardContent for a card with or without the rung tiles.
    void CentreCardContent(bool withMarks);
    float contentShift_ = 0;
    std::string shownDate_;
    float redrawSec_ = 0;
};

}  // namespace rungle
