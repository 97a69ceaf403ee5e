#include "screens/StatUI_Win.h"

#include <algorithm>
#include <string>

#include "data/PrefInfo.h"
#include "data/StatController.h"
#include "platform/Log.h"
#include "puzzle/LevelManager.h"

namespace rungle {
namespace {

void Show(ITextLabel* label, int value) {
    if (label) label->SetText(std::to_string(value));
}

}  // namespace

StatUI_Win::Numbers StatUI_Win::Current() {
    Numbers n;
    if (StatController* stats = StatController::Instance) {
        const auto& d = stats->currentStatData;
        n.currentStreak = d.currentStreak;
        n.bestStreak = d.bestStreak;
        n.gamesWon = d.winCount;
        n.perfectWins = d.perfectCount;
    } else {
        Log::Error("stats: the win screen asked for statistics before StatController started; showing 0");
    }
    if (LevelManager* levels = LevelManager::Instance) {
        // The levels below the highest open one have been played; so has that one once it is
        // won, which happens only with the last level (the one after it has no record), so a
        // player who won them all sees all of them, not one fewer. Nothing open would read -1.
        const int highest = levels->GetMaxLevelCanPlay(GameMode::Rungle);
        const bool highestWon = highest > 0 && PrefInfo::IsLevelPassed(highest, GameMode::Rungle);
        n.gamesPlayed = std::max(0, highest - (highestWon ? 0 : 1));
    } else {
        Log::Error("stats: the win screen asked for games played before LevelManager started; showing 0");
    }
    return n;
}

void StatUI_Win::Refresh() {
    Numbers n = Current();
    Show(currentSteakTMP, n.currentStreak);
    Show(bestSteakTMP, n.bestStreak);
    Show(gamePlayedTMP, n.gamesPlayed);
    Show(gameWinTMP, n.gamesWon);
    Show(gamePerfectTMP, n.perfectWins);
}

}  // namespace rungle
