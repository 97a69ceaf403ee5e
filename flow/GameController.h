#pragma once
// GameController: the level flow — which level is played and how a level starts, ends and moves
// on. Starts play from the home screen, loads a level through the level catalogue, records a win
// in the progress keys, works out the coins earned, runs the win sequence that swaps the gameplay
// screen for the win screen, and picks the level after a win or a skip, random ones once every
// level is won. Knows nothing of the puzzle's rules.
#include "data/GameMode.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Task.h"

namespace rungle {

class LevelManager;

class GameController : public ComponentOf<GameController> {
public:
    /// The first controller that woke; a second stays inert. Cleared on destruction and shutdown.
    static inline GameController* Instance = nullptr;

    /// The level catalogue, set in the scene; the registered catalogue when unset.
    LevelManager* levelManager = nullptr;
    /// Level being played; -1 when none.
    int currentLevel = -1;
    GameMode currentMode = GameMode::Rungle;
    /// Coins earned by the last win; shown and granted by the win screen.
    int currentEarnedCoin = 0;
    /// Level starts and replays since launch.
    int playCount = 0;
    bool isPlaying = false;
    /// 1 after a level was set up, 0 once it was won: a win counts only while above 0.
    int loadedLevelCount = 0;
    /// The current level has been won; the gameplay screen ignores its buttons then.
    bool isLevelDone = false;
    /// The daily ladder is in play: its win goes to DailyLadder, and no level's progress changes.
    bool isDaily = false;
    /// The last win was the first win of that level.
    bool isFirstTimePassLevel = false;
    /// Seconds between the win and the win screen. 0.5.
    float timeWaitShowWin = 0.5f;

    bool canClickChangePopup() const { return canClickChangePopup_; }
    bool isHintOpenned() const { return isHintOpenned_; }

    /// Coins for a win by grade (0 best, 1 one or two over, 2 more) and whether it is the first.
    static int CoinsFor(int grade, bool firstWin);

    void Init();
    /// Random play once every level of the mode is won.
    void CheckRandom();
    void SetUp(int level, GameMode mode, bool showFakeLoading);
    /// The daily ladder starts (DailyLadder sets up its record): the flow's state of a new level,
    /// with no level number.
    void BeginDaily();
    /// The asynchronous level start; SetUp runs it without waiting.
    Task<> PrepareLevel(int level, GameMode mode);
    /// Play from the home screen: the highest open level, or a random one.
    void PlayHome();
    /// Play a chosen level (debug overlay); a number outside 1..levels does nothing.
    void PlayHome(int level);
    void SetupHome();
    void Clear();
    void BackHome();
    void Replay();
    void SkipLevel();
    void NextLevel();
    /// The lowest level not won, else a random level from 30 % of the total to the second-last,
    /// never the current one.
    int RandomLevelIndex();
    /// Records the win of the level in play, graded `grade` (0 best, 1 one or two over, 2 more),
    /// and starts the win sequence; a second report for the same set-up is ignored.
    void FinishLevel(int grade);
    void PauseGame();
    void ContinueGame();
    void EndGame();
    void ReloadLevel();
    void OpenHint() { isHintOpenned_ = true; }

    GameController() = default;
    GameController(const GameController& o)
        : ComponentOf(o), levelManager(o.levelManager), timeWaitShowWin(o.timeWaitShowWin) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Sequence DoShowWin();
    LevelManager* Levels() const;
    int TotalLevels(GameMode mode) const;
    void ReportLevelStart();
    void QuickSkip();

    bool canClickChangePopup_ = false;
    bool isHintOpenned_ = false;
    CancellationTokenSource lifetime_;
};

}  // namespace rungle
