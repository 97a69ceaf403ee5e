#pragma once
// GameUI: the screen of a level in play — the word board and keyboard of the puzzle with Hint,
// Skip, Submit, Replay, Home, Settings and Share around them. Pays for hints and skips with held
// boosters or coins (or sends the player to the shop), guards against double taps, shares the
// level's result card, shows the skipped level's best ladder after a skip, and asks before a
// tapped earlier word takes the chain back. The word entry itself belongs to the puzzle. Knows
// nothing of the rules.
#include <optional>
#include <string>
#include <utility>

#include "platform/Math.h"
#include "platform/Signal.h"
#include "platform/Sequence.h"
#include "screens/Panel.h"

namespace rungle {

class BoosterButton;
class GameController;
class GameObject;

class GameUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline GameUI* Instance = nullptr;

    BoosterButton* hintButton = nullptr;
    BoosterButton* skipButton = nullptr;
    /// Coins for a hint / a skip when none is held.
    int hintPrice = 125;
    int skipPrice = 110;
    /// Seconds left of the tap guard on Hint, Skip and Home.
    float delayTimer = 0;
    /// The share link; the build's store page.
    std::string storeLink;
    /// The short "copied" note shown once the clipboard took a share; may be null.
    GameObject* shareNotice = nullptr;
    /// Shown under the level's title while play has moved on to random levels; may be null.
    GameObject* randomTag = nullptr;

    /// What Share says: the result card of the level being climbed (moves so far against the
    /// best, a mark per rung, the store link).
    std::string ShareText() const;
    /// A tap on a row of the board (-1 the start word): offers to take back every word after it.
    void AskRewind(int row);
    /// Whether tapping that board row (as Rungle_ItemTap counts them) offers a rewind.
    static bool CanRewind(int row);

    void PostInit() override;
    void SetupHintButton();
    void SetupSkipButton();
    void SetupBoosterButton();

    void Button_Hint();
    void Button_Skip();
    void Button_Replay();
    void Button_Home();
    void Button_Submit();
    void Button_Setting();
    void Button_Share();

protected:
    /// Shows the held hints and skips (or their prices) on the booster buttons.
    void OnShown() override;
    void Update() override;
    void OnDestroy() override;

private:
    Sequence ShareIE();
    void OpenShop();
    /// Skips through the level flow and shows the skipped level's ladder over the next one.
    void SkipShowingLadder(GameController* flow);
    /// Hides Skip in the daily ladder and lets Submit take its room; puts both back after.
    void FollowDaily(bool daily);
    /// Submit's own place and size, taken the first time the daily moves it.
    std::optional<std::pair<Vec2, Vec2>> submitSize_;
    SequenceHandle hideNotice_;
    Connection hintListener_;
    Connection skipListener_;
};

}  // namespace rungle
