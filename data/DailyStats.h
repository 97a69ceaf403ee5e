#pragma once
// DailyStats: the daily ladder's own figures — days played and won, perfect wins, the streak of
// days won in a row and its record, and the day's result — kept in the preference store under
// keys of their own ("Daily_..."), apart from the numbered levels' statistics. A day is its local
// calendar date written "YYYY-MM-DD". Knows nothing of the ladder itself or of coins.
#include <string>

#include "text/Converter.h"

namespace rungle {

class DailyStats {
public:
    static constexpr const char* PLAYED = "Daily_Played";
    static constexpr const char* WON = "Daily_Won";
    static constexpr const char* PERFECT = "Daily_Perfect";
    static constexpr const char* STREAK = "Daily_Streak";
    static constexpr const char* BEST_STREAK = "Daily_BestStreak";
    /// Date of the last day started and of the last day won.
    static constexpr const char* LAST_PLAYED = "Daily_LastPlayed";
    static constexpr const char* LAST_WON = "Daily_LastWon";
    /// Moves and best of the last day won, and its result card's marks.
    static constexpr const char* LAST_MOVES = "Daily_LastMoves";
    static constexpr const char* LAST_BEST = "Daily_LastBest";
    static constexpr const char* LAST_MARKS = "Daily_LastMarks";

    /// "2026-12-24" for any time on that local day.
    static std::string DateOf(DateTime t);
    /// The day before a date, "2026-12-23"; empty for text that is no date.
    static std::string DayBefore(const std::string& date);

    /// Counts the day as played the first time it is started.
    static void NoteStarted(const std::string& date);
    /// Records the day's win: the streak grows when the day before was won too, else starts at 1;
    /// a day already won changes nothing (false). Call inside the win's store transaction.
    static bool RecordWin(const std::string& date, int moves, int best, const std::string& marks);
    static bool IsWon(const std::string& date);

    static int Played();
    static int Won();
    static int Perfect();
    /// Days won in a row up to `today`: 0 once a day has gone by unwon.
    static int Streak(const std::string& today);
    static int BestStreak();
};

}  // namespace rungle
