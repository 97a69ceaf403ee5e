/*
 * Answers questions about level progress from the saved preferences and starts a chosen level on
 * the puzzle. The progress methods scan level numbers from 1 up to the mode's total, so a mode
 * without a total gives them an empty range. SetUp runs as a task that waits one frame, then hands
 * the level's record to the puzzle and updates the labels.
 */
#include "puzzle/LevelManager.h"

#include "data/PrefInfo.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "puzzle/Rungle_GameplayController.h"

namespace rungle {

void LevelManager::Start() {
    // An instance already registered is kept.
    if (!Instance) RegisterInstance(Instance, this);
    if (!PrefInfo::IsLevelOpenned(1, GameMode::Rungle)) PrefInfo::OpenLevel(1, GameMode::Rungle);
}

void LevelManager::OnDestroy() {
    // Ends a SetUpIE still waiting at its Yield, before it can touch this object.
    lifetime_.Cancel();
}

int LevelManager::GetTotalLevel(int mode) const {
    if (mode < 0 || mode >= int(totalLevels.size())) {
        Log::Error(Format("LEVEL MANAGER: no level count for mode %d", mode));
        return 0;
    }
    return totalLevels[mode];
}

int LevelManager::GetWonLevelCount(GameMode mode) const {
    int won = 0;
    for (int level = 1, total = GetTotalLevel(GameModeNumber(mode)); level <= total; ++level)
        won += PrefInfo::IsLevelPassed(level, mode) ? 1 : 0;
    return won;
}

int LevelManager::GetMaxLevelCanPlay(GameMode mode) const {
    // Scans from the top, so the highest opened level wins even when lower ones are still closed.
    for (int level = GetTotalLevel(GameModeNumber(mode)); level >= 1; --level)
        if (PrefInfo::IsLevelOpenned(level, mode)) return level;
    return 0;
}

int LevelManager::GetLevelNotFinished(GameMode mode) const {
    for (int level = 1, total = GetTotalLevel(GameModeNumber(mode)); level < total; ++level)
        if (!PrefInfo::IsLevelPassed(level, mode)) return level;
    return -1;
}

void LevelManager::CheckRandom(GameMode mode) {
    // With 100 levels, an unlocked count of 101 sets the flag and 100 does not.
    isRandom = GetTotalLevel(GameModeNumber(mode)) < PrefInfo::GetTotalUnlockedLevel(mode);
}

Task<> LevelManager::SetUp(int level, int mode) { return SetUpIE(level, mode, lifetime_.Token()); }

Task<> LevelManager::SetUpIE(int level, int mode, CancellationToken token) {
    co_await Yield(token);  // cancelled when this object is destroyed: `this` is not touched then
    Log::Info("LEVEL MANAGER: " + std::to_string(level) + " mode " + std::to_string(mode));
    auto record = Rungle_LevelData::Load(Rungle_LevelData::AssetName(static_cast<GameMode>(mode), level));
    if (puzzle)
        puzzle->SetupLevel(std::move(record), level, static_cast<GameMode>(mode));
    else
        Log::Error("LEVEL MANAGER: no puzzle set in the scene; level " + std::to_string(level) + " is not played");
    // Set even when there is no puzzle, and before SetUpLevelText, which reads currentLevel.
    currentLevel = level;
    currentMode = mode;
    SetUpLevelText();
}

void LevelManager::SetUpLevelText() {
    const std::string text = LVTEXT + std::to_string(currentLevel);
    for (ITextLabel* label : levelText)
        if (label) label->SetText(text);
}

}  // namespace rungle
