#include "data/StatController.h"

#include <algorithm>

#include "data/PrefInfo.h"
#include "data/StatDataFile.h"
#include "platform/Files.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"

namespace rungle {

void StatController::Start() {
    RegisterInstance(Instance, this);
    InitStatData();
}

void StatController::InitStatData() {
    filePlayDataPath = Files::Join(Files::DataFolder(), FILE_NAME);
    currentStatData = StatData();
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

void StatController::UpdateStatData(int currentStreak, int bestStreak, int winCount, int perfectCount) {
    (void)bestStreak;  // the caller passes the stored best; it is recomputed here so it never drops
    currentStatData.currentStreak = currentStreak;
    currentStatData.bestStreak = std::max(currentStatData.bestStreak, currentStreak);
    currentStatData.winCount = winCount;
    currentStatData.perfectCount = perfectCount;
    // Saved with the win (before the level is stored as won): a kill never leaves a win uncounted.
    SaveStatData();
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
