#include "data/StatController.h"

#include <algorithm>
#include <cstdio>

#include "data/PrefInfo.h"
#include "data/StatDataFile.h"
#include "platform/Files.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace rungle {

void StatController::Start() {
    RegisterInstance(Instance, this);
    InitStatData();
}

void StatController::InitStatData() {
    filePlayDataPath = Files::Join(Files::DataFolder(), FILE_NAME);
    currentStatData = StatData();
    if (TakePending()) return;
    if (!Files::Exists(filePlayDataPath)) {
        ClearStatData();
    } else if (PrefInfo::IsFirstStart()) {
        // A file left by an earlier install of the game starts over with the new install. The store
        // may also have lost its values (a damaged log reads as an empty store), so the old file is
        // kept beside the new one rather than thrown away.
        const std::string kept = Files::KeepCopy(filePlayDataPath, "earlier");
        if (!kept.empty())
            Log::Error(Format("stats: a first start finds %s from before; kept as %s, starting from zero",
                              filePlayDataPath.c_str(), kept.c_str()));
        ClearStatData();
    } else {
        GetStatData();
    }
}

bool StatController::GetStatData() {
    auto bytes = Files::ReadAll(filePlayDataPath);
    if (!bytes) {
        Log::Error(Format("stats: cannot read %s; starting from zero, the next save replaces it", filePlayDataPath.c_str()));
        return false;
    }
    std::string why;
    auto data = StatDataFile::Decode(*bytes, why);
    if (!data) {
        // Kept beside the new file, so nothing is lost that someone might still recover.
        std::string aside = filePlayDataPath + ".damaged";
        Files::WriteAtomic(aside, *bytes);
        Log::Error(Format("stats: %s is damaged (%s); copied to %s, starting from zero, the next save replaces it",
                          filePlayDataPath.c_str(), why.c_str(), aside.c_str()));
        return false;
    }
    currentStatData = *data;
    return true;
}

bool StatController::TakePending() {
    if (!Prefs::HasKey(PENDING_KEY)) return false;
    const std::string text = Prefs::GetString(PENDING_KEY);
    int v[4] = {};
    char end = 0;
    const bool ok = std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &v[0], &v[1], &v[2], &v[3], &end) == 4;
    if (!ok) {
        Log::Error(Format("stats: the stored numbers of an earlier win (\"%s\") are not four numbers; left out",
                          text.c_str()));
        Prefs::DeleteKey(PENDING_KEY);
        return false;
    }
    Log::Info(Format("stats: the numbers of an earlier win were not saved to %s; saved now", filePlayDataPath.c_str()));
    currentStatData = StatData(v[0], v[1], v[2], v[3]);
    SavePending();
    return true;
}

void StatController::Take(int currentStreak, int bestStreak, int winCount, int perfectCount) {
    (void)bestStreak;  // the caller passes the stored best; it is recomputed here so it never drops
    currentStatData.currentStreak = currentStreak;
    currentStatData.bestStreak = std::max(currentStatData.bestStreak, currentStreak);
    currentStatData.winCount = winCount;
    currentStatData.perfectCount = perfectCount;
}

void StatController::UpdateStatData(int currentStreak, int bestStreak, int winCount, int perfectCount) {
    Take(currentStreak, bestStreak, winCount, perfectCount);
    SaveStatData();
}

void StatController::StageStatData(int currentStreak, int bestStreak, int winCount, int perfectCount) {
    Take(currentStreak, bestStreak, winCount, perfectCount);
    const StatData& d = currentStatData;
    Prefs::SetString(PENDING_KEY, Format("%d,%d,%d,%d", d.currentStreak, d.bestStreak, d.winCount, d.perfectCount));
}

void StatController::SavePending() {
    if (!Prefs::HasKey(PENDING_KEY)) return;  // nothing staged (a win that does not count)
    // Dropped only once the file holds the numbers: a failed save keeps them for the next start.
    if (SaveStatData()) Prefs::DeleteKey(PENDING_KEY);
}

void StatController::ClearStatData() {
    currentStatData = StatData();
    SaveStatData();
}

void StatController::RecordWin(bool firstWin, bool perfect) {
    const StatData& d = currentStatData;
    UpdateStatData(d.currentStreak + 1, d.bestStreak, d.winCount + (firstWin ? 1 : 0), d.perfectCount + (perfect ? 1 : 0));
}

void StatController::RecordSkip() {
    const StatData& d = currentStatData;
    UpdateStatData(0, d.bestStreak, d.winCount, d.perfectCount);
}

bool StatController::SaveStatData() {
    if (filePlayDataPath.empty()) filePlayDataPath = Files::Join(Files::DataFolder(), FILE_NAME);
    return Files::WriteAtomic(filePlayDataPath, StatDataFile::Encode(currentStatData));
}

}  // namespace rungle
