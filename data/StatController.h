#pragma once
// StatController: the player's statistics — current and best win streak, levels won, perfect
// wins — held in memory and kept in "StatData.dat" in the data folder. A win's numbers are stored
// in the store's change that records the win, and the file follows in the same frame (see
// StageStatData); every other change is saved at once. A missing, unreadable or damaged file never stops the
// game: it is logged, the numbers start at zero and the next save replaces it. Knows nothing of
// levels or grading: the puzzle hands in the new numbers.
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Task.h"

namespace rungle {

class StatController : public ComponentOf<StatController> {
public:
    struct StatData {
        StatData() = default;
        StatData(std::int32_t currentStreak, std::int32_t bestStreak, std::int32_t winCount, std::int32_t perfectCount)
            : currentStreak(currentStreak), bestStreak(bestStreak), winCount(winCount), perfectCount(perfectCount) {}
        bool operator==(const StatData&) const = default;

        std::int32_t currentStreak = 0;  ///< levels won in a row since the last skip
        std::int32_t bestStreak = 0;     ///< highest currentStreak ever reached
        std::int32_t winCount = 0;       ///< distinct levels won
        std::int32_t perfectCount = 0;   ///< wins in no more moves than the level's best
    };

    static constexpr const char* FILE_NAME = "StatData.dat";
    /// The numbers of a win whose store change is made but whose file may not be written yet:
    /// "currentStreak,bestStreak,winCount,perfectCount". A start that finds it writes the file.
    static constexpr const char* PENDING_KEY = "StatDataPending";

    /// Set when the object starts; cleared when it is destroyed and on engine shutdown.
    static inline StatController* Instance = nullptr;
    StatData currentStatData;
    /// Full path of the file; empty until start-up.
    std::string filePlayDataPath;

    /// Resets the file on the first start of an install (open count 1), reads it otherwise.
    void InitStatData();
    /// Reads the file into currentStatData; false (logged, numbers unchanged) when it is missing,
    /// unreadable or damaged.
    bool GetStatData();
    /// Takes the new numbers and saves them at once, with the win or skip they count. The best
    /// streak never goes down and is raised to currentStreak when that is higher.
    void UpdateStatData(int currentStreak, int bestStreak, int winCount, int perfectCount);
    /// As UpdateStatData, for a win recorded in a change of the store under way (Prefs::
    /// Transaction): the numbers go into that change under PENDING_KEY, and SavePending writes the
    /// file once it is stored. A kill between the two leaves the key, and the next start writes
    /// the file from it; so the count and the won level are stored together or not at all.
    void StageStatData(int currentStreak, int bestStreak, int winCount, int perfectCount);
    /// Writes the file of staged numbers and drops PENDING_KEY (in the caller's transaction, if any).
    void SavePending();
    /// All four to 0, saved at once.
    void ClearStatData();
    /// Writes currentStatData now; false (logged, numbers kept) when the write fails.
    bool SaveStatData();

    /// The numbers after a win: `firstWin` when the level was not won before, `perfect` when the
    /// chain took no more moves than the level's best.
    void RecordWin(bool firstWin, bool perfect);
    /// The numbers after a skip: the streak ends.
    void RecordSkip();

    StatController() = default;

protected:
    void Start() override;

private:
    void Take(int currentStreak, int bestStreak, int winCount, int perfectCount);
    /// A win's numbers the store kept while its file was not written: taken and saved.
    bool TakePending();
};

}  // namespace rungle
