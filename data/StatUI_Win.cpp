/*
 * Fills the win screen's statistic labels from two sources: streaks and win totals come from
 * StatController, while games played is worked out from LevelManager. Refresh takes one snapshot
 * through Current and writes it out label by label. A source that is not up yet is logged, and the
 * figures of the other are still filled in.
 */
#include "data/StatUI_Win.h"

#include <algorithm>
#include <string>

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
    // The highest playable level counts as not yet played, so 8 gives 7 games.
    if (LevelManager* levels = LevelManager::Instance) {
        // With nothing open yet this would read -1.
        n.gamesPlayed = std::max(0, levels->GetMaxLevelCanPlay(GameMode::Rungle) - 1);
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
