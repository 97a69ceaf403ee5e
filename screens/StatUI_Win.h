#pragma once
// StatUI_Win: the statistics block of the win screen — five numbers, refreshed each time the block
// is shown: current and best streak, games played, levels won, perfect wins. Knows nothing of
// where the labels sit.
#include "platform/Component.h"
#include "platform/ui/ITextLabel.h"

namespace rungle {

class StatUI_Win : public ComponentOf<StatUI_Win> {
public:
    struct Numbers {
        int currentStreak = 0;
        int bestStreak = 0;
        /// Highest open level minus 1, never below 0.
        int gamesPlayed = 0;
        int gamesWon = 0;
        int perfectWins = 0;
        bool operator==(const Numbers&) const = default;
    };

    // Labels set on the scene object; any may be null. Not owned.
    ITextLabel* currentSteakTMP = nullptr;
    ITextLabel* bestSteakTMP = nullptr;
    ITextLabel* gamePlayedTMP = nullptr;
    ITextLabel* gameWinTMP = nullptr;
    ITextLabel* gamePerfectTMP = nullptr;

    /// The numbers as of now, from the statistics and the level catalogue; zeros (logged) for a
    /// part that is not running.
    static Numbers Current();
    /// Writes Current() into the labels.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace rungle
