#pragma once
// LevelManager: the level catalogue. Knows how many levels each mode has, loads a level's record
// and hands it to the puzzle, shows the level number, and answers questions about progress (won
// count, highest open level, first unfinished level) from the stored level states. Keeps no
// progress of its own. Knows nothing of how the next level is chosen.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/GameMode.h"
#include "platform/Component.h"
#include "platform/Task.h"
#include "platform/ui/ITextLabel.h"
#include "puzzle/Rungle_LevelData.h"

namespace rungle {

class Rungle_GameplayController;

class LevelManager : public ComponentOf<LevelManager> {
public:
    /// "Level {0}".
    static constexpr const char* LVTEXT = "Level ";

    /// Set when the first catalogue starts; cleared when it is destroyed and on engine shutdown.
    static inline LevelManager* Instance = nullptr;
    /// Level and mode last set up; 0 until the first SetUp.
    int currentLevel = 0;
    int currentMode = 0;
    /// Labels that show "Level N"; entries may be null. Not owned.
    std::vector<ITextLabel*> levelText;
    /// Levels per mode, by the mode's number: Rungle 275, ComingSoon 70; 2 to 4 belong to no mode.
    std::array<int, 5> totalLevels{275, 70, 70, 60, 60};
    bool isInit = false;
    /// True once play has moved on to random levels; kept by the level flow.
    bool isRandom = false;

    /// The puzzle SetUp hands each loaded record to (it owns the record until a different one
    /// replaces it); set where the scene is assembled. Not owned.
    Rungle_GameplayController* puzzle = nullptr;

    void Init() { isInit = true; }
    /// Levels of the mode; 0 (logged) for a number outside the table.
    int GetTotalLevel(int mode) const;
    int GetWonLevelCount(GameMode mode) const;
    /// Highest open level, wherever it is; 0 when none is open.
    int GetMaxLevelCanPlay(GameMode mode) const;
    /// Lowest level not won among all but the last; -1 when they are all won. The last level is
    /// never examined.
    int GetLevelNotFinished(GameMode mode) const;
    /// isRandom = more levels unlocked than the mode has.
    void CheckRandom(GameMode mode);
    /// Next frame: loads the record, hands it to the puzzle, shows the level number. Fails (the
    /// awaiting caller sees the exception) when the record is missing or malformed.
    Task<> SetUp(int level, int mode);
    /// Writes "Level N" into every present label.
    void SetUpLevelText();

    LevelManager() = default;
    /// Copies carry the fields, not the running SetUp.
    LevelManager(const LevelManager& o)
        : ComponentOf(o), currentLevel(o.currentLevel), currentMode(o.currentMode), levelText(o.levelText),
          totalLevels(o.totalLevels), isInit(o.isInit), isRandom(o.isRandom), puzzle(o.puzzle) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Task<> SetUpIE(int level, int mode, CancellationToken token);
    CancellationTokenSource lifetime_;
};

}  // namespace rungle
