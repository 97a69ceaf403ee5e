/*
 * Turns questions about progress, balances and flags into single reads and writes of the
 * preference store. Each getter supplies its own fallback, so a key needs no set-up before its
 * first use. Level calls build their key from level and mode, then compare or write one of three
 * ordered states. Hint and skip changes by amount go through one checked helper that validates,
 * writes and then signals, while the plain setters only write. The first-start test depends on the
 * open count having been raised earlier in the same run.
 */
#include "data/PrefInfo.h"

#include <limits>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "presentation/SoundManager.h"

namespace rungle {
namespace {

// These numbers are what the store holds, and their order matters: the tests below use
// greater-than, so a won level also counts as opened. Renumbering them would misread saved
// progress.
constexpr int kLocked = 0;
constexpr int kOpen = 1;
constexpr int kWon = 2;

// A missing key counts from `fallback`, so with the default 0 the first call stores and returns 1.
int Increment(const std::string& key, int fallback = 0) {
    int value = Prefs::GetInt(key, fallback) + 1;
    Prefs::SetInt(key, value);
    return value;
}

}  // namespace

std::string PrefInfo::LockKey(int level, GameMode mode) {
    return "LOCK_" + std::to_string(level) + "_" + GameModeName(mode);
}
std::string PrefInfo::TotalUnlockedKey(GameMode mode) { return "TotalUnlockedLevel_" + GameModeName(mode); }
std::string PrefInfo::StatsKey(int level, GameMode mode) {
    return "Stats_" + std::to_string(level) + "_" + GameModeName(mode);
}
std::string PrefInfo::LevelHintedKey(int level, int modeNumber) {
    return "Hint_" + std::to_string(level) + "_" + std::to_string(modeNumber);
}
// Type comes before id in the key, the reverse of the parameters: id 5 of type 2 gives "Lock_2_5".
// The prefix differs from LockKey's only in letter case.
std::string PrefInfo::UnlockKey(int id, int type) { return "Lock_" + std::to_string(type) + "_" + std::to_string(id); }

// ---- level progress ----

bool PrefInfo::IsLevelOpenned(int level, GameMode mode) { return Prefs::GetInt(LockKey(level, mode), kLocked) > kLocked; }
bool PrefInfo::IsLevelPassed(int level, GameMode mode) { return Prefs::GetInt(LockKey(level, mode), kLocked) > kOpen; }

void PrefInfo::OpenLevel(int level, GameMode mode) {
    // Callers open only locked levels; this keeps a mistaken call from erasing a win.
    if (IsLevelPassed(level, mode)) {
        Log::Error(Format("prefs: level %d of %s is already won; it stays won", level, GameModeName(mode).c_str()));
        return;
    }
    Prefs::SetInt(LockKey(level, mode), kOpen);
}

// Writes the win whatever the state was, even from locked. The unlocked total is a separate key
// that neither this nor OpenLevel moves.
void PrefInfo::PassLevel(int level, GameMode mode) { Prefs::SetInt(LockKey(level, mode), kWon); }
int PrefInfo::GetTotalUnlockedLevel(GameMode mode) { return Prefs::GetInt(TotalUnlockedKey(mode), 1); }
void PrefInfo::SetTotalUnlockedLevel(int total, GameMode mode) { Prefs::SetInt(TotalUnlockedKey(mode), total); }

// ---- hints and skips ----

int PrefInfo::GetHint() { return Prefs::GetInt(HINT, DEFAULT_HINT); }
int PrefInfo::GetSkip() { return Prefs::GetInt(SKIP, DEFAULT_SKIP); }
void PrefInfo::SetHint(int count) { Prefs::SetInt(HINT, count); }
void PrefInfo::SetSkip(int count) { Prefs::SetInt(SKIP, count); }
// The helper's result is dropped, so a caller learns of a refusal only by comparing GetHint before
// and after.
void PrefInfo::AddHint(int delta) { AddChecked(HINT, DEFAULT_HINT, delta, onHintChanged); }
void PrefInfo::AddSkip(int delta) { AddChecked(SKIP, DEFAULT_SKIP, delta, onSkipChanged); }

bool PrefInfo::AddChecked(const char* key, int fallback, int delta, OnCoinChange<PrefInfo>& notify) {
    // In 64 bits, so a huge grant cannot wrap round to a small or negative count.
    long long sum = static_cast<long long>(Prefs::GetInt(key, fallback)) + delta;
    // With nothing stored and a fallback of 3, a delta of -3 gives 0 and is accepted; -4 gives -1
    // and leaves the store untouched, with no signal.
    if (sum < 0) return false;
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        Log::Error(Format("prefs: adding %d to \"%s\" would overflow; refused", delta, key));
        return false;
    }
    // Stored before the signal, so a listener that calls GetHint or GetSkip reads the new count.
    Prefs::SetInt(key, static_cast<int>(sum));
    notify.Invoke();
    return true;
}

void PrefInfo::Start() {
    // Counters made before this object show the stored counts at once.
    onHintChanged.Invoke();
    onSkipChanged.Invoke();
}

// ---- counters ----

int PrefInfo::GetOpenCount() { return Prefs::GetInt(OPEN_COUNT, 0); }
void PrefInfo::CountGameOpen() { Prefs::SetInt(OPEN_COUNT, GetOpenCount() + 1); }
// Before CountGameOpen has run on a fresh store the count is 0, so this answers false.
bool PrefInfo::IsFirstStart() { return GetOpenCount() == 1 && Prefs::IsTrusted(); }
int PrefInfo::ViewAdReward() { return Increment(REWARDAD_COUNT); }
int PrefInfo::ViewAdInter() { return Increment(INTERAD_COUNT); }

// ---- facade operations without callers ----

bool PrefInfo::isDarkMode() { return Prefs::GetInt(DARK_MODE, 0) == 1; }
void PrefInfo::SetDarkMode(bool dark) { Prefs::SetInt(DARK_MODE, dark ? 1 : 0); }

std::string PrefInfo::GetLevelStats(int level, GameMode mode) {
    return Prefs::GetString(StatsKey(level, mode), level == 1 ? "01" : "00");
}
void PrefInfo::SetLevelStats(int level, GameMode mode, int totalStar, bool isUnlocked) {
    // The flag is always the last character, whatever the star count's length: 3 stars unlocked
    // gives "31", 10 stars locked gives "100".
    Prefs::SetString(StatsKey(level, mode), std::to_string(totalStar) + (isUnlocked ? "1" : "0"));
}

bool PrefInfo::IsLevelHinted(int level, int modeNumber) { return Prefs::GetInt(LevelHintedKey(level, modeNumber), 0) == 1; }
void PrefInfo::SetLevelHinted(int level, int modeNumber) { Prefs::SetInt(LevelHintedKey(level, modeNumber), 1); }

bool PrefInfo::IsUnlocked(int id, int type) {
    // Answered before the store is read, so a 0 stored under "Lock_0_0" cannot lock this item.
    if (id == 0 && type == 0) return true;
    return Prefs::GetInt(UnlockKey(id, type), 0) != 0;
}

void PrefInfo::SetUnlocked(int id, bool active, int type) {
    Prefs::SetInt(UnlockKey(id, type), active ? 1 : 0);
    SoundManager::Play(SFX::clap);
    SoundManager::Play(SFX::unlockSkin);
}

void PrefInfo::IncreaseGameCount() { Increment(GAME_COUNT); }
int PrefInfo::GetPlayTime(const std::string& id) { return Prefs::GetInt("PlayTime" + id, 0); }
void PrefInfo::SetPlayTime(int count, const std::string& id) { Prefs::SetInt("PlayTime" + id, count); }
void PrefInfo::IncreasePlayTime(int amount, const std::string& id) { SetPlayTime(GetPlayTime(id) + amount, id); }
float PrefInfo::GetIQ() { return Prefs::GetFloat(IQ, DEFAULT_IQ); }
void PrefInfo::SetIQ(float value) { Prefs::SetFloat(IQ, value); }
// GetViewedAd must build the same key, the id followed by "AD", or it would read another counter.
int PrefInfo::ViewAd(const std::string& id) { return Increment(id + "AD"); }
int PrefInfo::GetViewedAd(const std::string& id) { return Prefs::GetInt(id + "AD", 0); }
void PrefInfo::SaveTimeLastLogin(const std::string& time) { Prefs::SetString(LAST_DAY_LOGIN, time); }
std::string PrefInfo::TimeLastDayLogin() { return Prefs::GetString(LAST_DAY_LOGIN, ""); }

// ---- seven-day gift cycle ----

int PrefInfo::CurrentDailyIndex() { return Prefs::GetInt(CURRENT_DAILY_INDEX, 0); }

void PrefInfo::SetCurrentDailyGiftIndex() {
    Prefs::SetInt(CURRENT_DAILY_INDEX, CurrentDailyIndex() + 1);
    // The new index is read back from the store: a claim at 5 leaves 6, and a claim at 6 stores 7,
    // which is replaced by 0 here.
    if (CurrentDailyIndex() > 6) {
        if (!Complete7Day()) SetComplete7Day();
        Prefs::SetInt(CURRENT_DAILY_INDEX, 0);
    }
    // Runs on a wrap too, so seven claims from an empty store leave the index at 0 and DayClaimed
    // at 7.
    SetDayClaimed();
}

bool PrefInfo::Complete7Day() { return Prefs::GetInt(COMPLETE_7_DAY, 0) != 0; }
void PrefInfo::SetComplete7Day() {
    Log::Info("Complete 7 day");
    Prefs::SetInt(COMPLETE_7_DAY, 1);
}
int PrefInfo::GetDayClaim() { return Prefs::GetInt(DAY_CLAIMED, 0); }
void PrefInfo::SetDayClaimed() { Prefs::SetInt(DAY_CLAIMED, GetDayClaim() + 1); }

}  // namespace rungle
