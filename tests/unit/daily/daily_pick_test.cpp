// The daily ladder's choice on the game's real word lists and levels: one ladder per date, the
// same whatever order the lists come in, 5 to 7 moves between two common words that end no
// numbered level, and a chain that obeys the rules of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/DailyStats.h"
#include "puzzle/DailyPick.h"
#include "tests/unit/daily/GameLists.h"

namespace rungle {
namespace {

using test::LevelEnds;
using test::ReadWords;

struct DailyPickTest : ::testing::Test {
    static void SetUpTestSuite() {
        words = ReadWords("accepted.txt");
        common = ReadWords("common.txt");
        easy = ReadWords("common-easy.txt");
        ends = LevelEnds();
        pick = new DailyPick(words, common, easy, ends);
    }
    static void TearDownTestSuite() { delete pick; }
    static inline std::vector<std::string> words, common, easy, ends;
    static inline DailyPick* pick = nullptr;
};

TEST_F(DailyPickTest, EveryDayOfAYearIsAPlayableLadderBetweenCommonWordsNoLevelEndsOn) {
    ASSERT_EQ(ends.size(), 550u);
    const std::set<std::string> list(words.begin(), words.end()), ordinary(common.begin(), common.end()),
        barred(ends.begin(), ends.end());
    std::set<std::pair<std::string, std::string>> seen;
    std::string date = "2027-01-01";
    for (int day = 0; day < 365; ++day, date = DailyStats::DayBefore(date)) {
        SCOPED_TRACE(date);
        const auto ladder = pick->For(date);
        ASSERT_TRUE(ladder);
        const auto& chain = ladder->listWord;
        EXPECT_GE(ladder->best, DailyPick::kMinBest);
        EXPECT_LE(ladder->best, DailyPick::kMaxBest);
        ASSERT_EQ(int(chain.size()), ladder->best + 1);
        EXPECT_EQ(pick->Moves(chain.front(), chain.back()), ladder->best);  // the best is the shortest
        for (const std::string* end : {&chain.front(), &chain.back()}) {
            EXPECT_TRUE(ordinary.count(*end)) << *end;
            EXPECT_FALSE(barred.count(*end)) << *end;
        }
        for (size_t i = 1; i < chain.size(); ++i) {
            EXPECT_TRUE(list.count(chain[i])) << chain[i];
            int changed = 0;
            for (size_t c = 0; c < 4; ++c) changed += chain[i][c] != chain[i - 1][c];
            EXPECT_EQ(changed, 1) << chain[i - 1] << " -> " << chain[i];
        }
        seen.insert({chain.front(), chain.back()});
    }
    EXPECT_GT(seen.size(), 355u) << "a year of days should rarely repeat a ladder";
}

TEST_F(DailyPickTest, TheSameDateGivesTheSameLadderWhateverOrderTheListsComeIn) {
    auto reversed = [](std::vector<std::string> v) {
        std::reverse(v.begin(), v.end());
        return v;
    };
    const DailyPick other(reversed(words), reversed(common), reversed(easy), reversed(ends));
    for (const char* date : {"2026-12-24", "2026-12-25", "2028-02-29"}) {
        const auto a = pick->For(date), b = other.For(date);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->listWord, b->listWord) << date;
    }
    // Pinned, so a change of the hash, the generator or the lists shows here (and on the web build,
    // whose standard library differs, through the same end-to-end script).
    const auto christmasEve = pick->For("2026-12-24");
    EXPECT_EQ(christmasEve->listWord.front() + ">" + christmasEve->listWord.back(), "maim>next");
    EXPECT_EQ(DailyPick::Hash("a"), 0xaf63dc4c8601ec8cull);  // FNV-1a's published value
}

TEST_F(DailyPickTest, ListsWithNoLadderLongEnoughGiveNone) {
    const DailyPick tiny({"cold", "cord", "word"}, {"cold", "word"}, {}, {});
    EXPECT_FALSE(tiny.For("2026-12-24"));
    const DailyPick empty({}, {}, {}, {});
    EXPECT_FALSE(empty.For("2026-12-24"));
}

TEST(DailyStatsDates, DayBeforeCrossesMonthsYearsAndLeapDaysAndRefusesNonDates) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-24", "2026-12-23"}, {"2027-01-01", "2026-12-31"}, {"2028-03-01", "2028-02-29"},
        {"2027-03-01", "2027-02-28"}, {"2026-13-01", ""},           {"2026-1-01", ""},
        {"", ""},                     {"abcd-ef-gh", ""},
    };
    for (const auto& [date, before] : cases) EXPECT_EQ(DailyStats::DayBefore(date), before) << date;
}

}  // namespace
}  // namespace rungle
