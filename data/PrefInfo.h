#pragma once
// PrefInfo: the game's facade over the preference store — level progress, hints and skips,
// start and advertising counters, and a few flags, each under a fixed or composite key. It keeps
// nothing in memory: every call goes to the store, so a value written there directly is seen by
// the next call. Booleans are stored as 0 and 1. Knows nothing of screens or of the wallet's key.
//
// All operations are class-level. The component exists only to announce the stored hint and skip
// counts once when it starts, for counters created before it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/GameMode.h"
#include "data/OnCoinChange.h"
#include "platform/Component.h"

namespace rungle {

class PrefInfo : public ComponentOf<PrefInfo> {
public:
    // ---- keys ----
    /// "LOCK_12_Rungle": 0 locked, 1 open, 2 won.
    static std::string LockKey(int level, GameMode mode);
    /// "TotalUnlockedLevel_Rungle".
    static std::string TotalUnlockedKey(GameMode mode);
    /// "Stats_12_Rungle".
    static std::string StatsKey(int level, GameMode mode);
    /// "Hint_12_0": the mode by number.
    static std::string LevelHintedKey(int level, int modeNumber);
    /// "Lock_" + type + "_" + id.
    static std::string UnlockKey(int id, int type);

    static constexpr const char* HINT = "Hint";
    static constexpr const char* SKIP = "Skip";
    static constexpr const char* OPEN_COUNT = "OPEN_COUNT";
    static constexpr const char* REWARDAD_COUNT = "REWARDAD_COUNT";
    static constexpr const char* INTERAD_COUNT = "INTERAD_COUNT";
    static constexpr const char* DARK_MODE = "DARK_MODE";
    static constexpr const char* GAME_COUNT = "GAME_COUNT";
    static constexpr const char* IQ = "IQ";
    static constexpr const char* CURRENT_DAILY_INDEX = "CurrentDailyIndex";
    static constexpr const char* DAY_CLAIMED = "DayClaimed";
    static constexpr const char* COMPLETE_7_DAY = "Complete7Day";
    static constexpr const char* LAST_DAY_LOGIN = "LastDayLogin";
    static constexpr std::int32_t DEFAULT_HINT = 3;
    static constexpr std::int32_t DEFAULT_SKIP = 3;
    static constexpr float DEFAULT_IQ = 85;

    // ---- level progress ----
    /// Open or won.
    static bool IsLevelOpenned(int level, GameMode mode);
    /// Won.
    static bool IsLevelPassed(int level, GameMode mode);
    /// Marks the level open. A won level stays won: opening never takes a win away.
    static void OpenLevel(int level, GameMode mode);
    static void PassLevel(int level, GameMode mode);
    /// Levels unlocked in the mode; 1 on a fresh install.
    static int GetTotalUnlockedLevel(GameMode mode);
    static void SetTotalUnlockedLevel(int total, GameMode mode);

    // ---- hints and skips (3 each on a fresh install) ----
    static int GetHint();
    static int GetSkip();
    /// Stores the count as given, even a negative one; no notification.
    static void SetHint(int count);
    static void SetSkip(int count);
    /// Adds `delta` (negative to spend) and fires onHintChanged; refused, silently, when the
    /// result would be below 0 (or beyond the 32-bit range).
    static void AddHint(int delta);
    static void AddSkip(int delta);
    static inline OnCoinChange<PrefInfo> onHintChanged;
    static inline OnCoinChange<PrefInfo> onSkipChanged;

    // ---- counters ----
    /// App starts so far; exactly 1 during the first start of a fresh install.
    static int GetOpenCount();
    /// Counts this start; called once per start, before the main scene's stores start.
    static void CountGameOpen();
    /// True on the first start of a fresh install: the open count is 1 in a store that was read
    /// whole. A store started afresh in place of a damaged one, or one that could not be opened,
    /// also counts 1 and proves nothing; the played-data and statistics files are then kept.
    static bool IsFirstStart();
    /// Counts one rewarded advertisement; returns the new all-time count.
    static int ViewAdReward();
    /// Counts one interstitial advertisement; returns the new all-time count.
    static int ViewAdInter();

    // ---- facade operations nothing in the game depends on; kept with their keys ----
    static bool isDarkMode();
    static void SetDarkMode(bool dark);
    /// Stars then 1/0 for unlocked: "01" for level 1 and "00" for others when nothing is stored.
    static std::string GetLevelStats(int level, GameMode mode);
    static void SetLevelStats(int level, GameMode mode, int totalStar, bool isUnlocked);
    static bool IsLevelHinted(int level, int modeNumber);
    static void SetLevelHinted(int level, int modeNumber);
    /// Item 0 of type 0 is always unlocked.
    static bool IsUnlocked(int id, int type);
    /// Writes the flag, then plays the unlock sounds, clap and unlockSkin (nothing without a sound manager).
    static void SetUnlocked(int id, bool active, int type);
    static void IncreaseGameCount();
    static int GetPlayTime(const std::string& id);
    static void SetPlayTime(int count, const std::string& id);
    static void IncreasePlayTime(int amount, const std::string& id);
    /// 85 when nothing is stored.
    static float GetIQ();
    static void SetIQ(float value);
    /// Counts one view under "<id>AD"; returns the new count.
    static int ViewAd(const std::string& id);
    static int GetViewedAd(const std::string& id);
    static void SaveTimeLastLogin(const std::string& time);
    static std::string TimeLastDayLogin();

    // ---- seven-day gift cycle ----
    /// 0 to 6.
    static int CurrentDailyIndex();
    /// One claim: the index moves on and wraps to 0 after the seventh; the first wrap sets
    /// Complete7Day for good; DayClaimed counts every claim.
    static void SetCurrentDailyGiftIndex();
    static bool Complete7Day();
    static void SetComplete7Day();
    static int GetDayClaim();
    static void SetDayClaimed();

protected:
    void Start() override;

private:
    static bool AddChecked(const char* key, int fallback, int delta, OnCoinChange<PrefInfo>& notify);
};

}  // namespace rungle
