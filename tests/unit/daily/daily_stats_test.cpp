// The daily ladder's own figures over a run of days: the streak grows on consecutive days, reads 0
// once a day goes by unwon and starts again at 1, the record never falls, a day is counted once,
// and the chart sorts the wins by moves over the best.
#include <gtest/gtest.h>

#include <array>

#include "data/DailyStats.h"
#include "data/MovesChart.h"
#include "platform/Prefs.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle {
namespace {

using DailyStatsTest = test::DataTest;

TEST_F(DailyStatsTest, StreakOfDaysAcrossWinsGapsAndRepeats) {
    struct Day {
        const char* date;
        int moves, best;
        bool counts;       // false: the day was won already
        int streak, record;
    };
    const Day days[] = {
        {"2026-12-30", 5, 5, true, 1, 1},  {"2026-12-31", 7, 6, true, 2, 2},  {"2027-01-01", 6, 6, true, 3, 3},
        {"2027-01-01", 6, 6, false, 3, 3},  // a second report of the same day changes nothing
        {"2027-01-03", 9, 5, true, 1, 3},   // the 2nd went by unwon
        {"2027-01-04", 7, 5, true, 2, 3},
    };
    for (const Day& d : days) {
        SCOPED_TRACE(d.date);
        DailyStats::NoteStarted(d.date);
        EXPECT_EQ(DailyStats::RecordWin(d.date, d.moves, d.best, "bbb"), d.counts);
        EXPECT_EQ(DailyStats::Streak(d.date), d.streak);
        EXPECT_EQ(DailyStats::BestStreak(), d.record);
        EXPECT_TRUE(DailyStats::IsWon(d.date));
    }
    EXPECT_EQ(DailyStats::Played(), 5);
    EXPECT_EQ(DailyStats::Won(), 5);
    EXPECT_EQ(DailyStats::Perfect(), 2);
    EXPECT_EQ(DailyStats::Streak("2027-01-05"), 2) << "yesterday was won: the streak still stands";
    EXPECT_EQ(DailyStats::Streak("2027-01-06"), 0) << "a day went by unwon";
    EXPECT_EQ(MovesChart::Get(MovesChart::DAILY), (std::array<int, 4>{2, 1, 1, 1}));
    EXPECT_EQ(MovesChart::Get("Rungle"), (std::array<int, 4>{0, 0, 0, 0})) << "the levels' chart is apart";
}

TEST_F(DailyStatsTest, ADayStartedTwiceOrWonWithoutAStartIsPlayedOnce) {
    DailyStats::NoteStarted("2026-12-24");
    DailyStats::NoteStarted("2026-12-24");
    EXPECT_EQ(DailyStats::Played(), 1);
    EXPECT_TRUE(DailyStats::RecordWin("2026-12-25", 6, 6, "bbbbbb"));
    EXPECT_EQ(DailyStats::Played(), 2);
    EXPECT_EQ(Prefs::GetString(DailyStats::LAST_MARKS), "bbbbbb");
}

}  // namespace
}  // namespace rungle
