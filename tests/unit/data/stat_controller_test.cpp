// The statistics: numbers after wins and skips, the file that follows them a frame later, the
// reset on a fresh install, damaged files, and the win screen's five numbers.
#include "data/PrefInfo.h"
#include "data/StatController.h"
#include "data/StatDataFile.h"
#include "platform/Prefs.h"
#include "screens/StatUI_Win.h"
#include "puzzle/LevelManager.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

using StatData = StatController::StatData;

class StatControllerTest : public DataTest {
protected:
    std::string FilePath() const { return folder + "/StatData.dat"; }
    /// The record in the file, or nullopt when missing or unreadable.
    std::optional<StatData> OnDisk() const {
        auto bytes = Files::ReadAll(FilePath());
        std::string why;
        return bytes ? StatDataFile::Decode(*bytes, why) : std::nullopt;
    }
    /// A new run: counts the start as the services front does, then starts the statistics.
    StatController& StartRun(bool restart = true) {
        if (restart) Restart();
        PrefInfo::CountGameOpen();
        auto& stats = Top("Stats").AddComponent<StatController>();
        Frames(1);
        return stats;
    }
};

TEST_F(StatControllerTest, AFreshInstallWritesZerosAndTheWinScreenShowsThem) {
    auto& stats = StartRun(false);
    EXPECT_EQ(StatController::Instance, &stats);
    Frames(1);
    EXPECT_EQ(OnDisk(), StatData());

    Top("LevelManager").AddComponent<LevelManager>();
    Frames(1);  // opens level 1
    LabelRecorder labels[5];
    auto& block = Top("WinStats");
    block.SetActive(false);
    auto& ui = block.AddComponent<StatUI_Win>();
    ui.currentSteakTMP = &labels[0];
    ui.bestSteakTMP = &labels[1];
    ui.gamePlayedTMP = &labels[2];
    ui.gameWinTMP = &labels[3];
    ui.gamePerfectTMP = &labels[4];
    PrefInfo::OpenLevel(2, GameMode::Rungle);
    block.SetActive(true);  // shown: refreshed
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(labels[i].text, "0") << i;
    EXPECT_EQ(labels[2].text, "1") << "games played is the highest open level minus 1";
}

TEST_F(StatControllerTest, GamesPlayedCountsTheLastLevelOnceItIsWon) {
    // Three levels; the level flow opens a fourth, with no record, after the last win.
    auto& levels = Top("LevelManager").AddComponent<LevelManager>();
    levels.totalLevels[0] = 3;
    Frames(1);
    const struct {
        int won, open;  ///< levels 1..won are won, won+1..open open
        const char* played;
    } cases[] = {{1, 2, "1"}, {2, 3, "2"}, {3, 4, "3"}};
    for (auto& c : cases) {
        for (int l = 1; l <= c.won; ++l) PrefInfo::PassLevel(l, GameMode::Rungle);
        for (int l = c.won + 1; l <= c.open; ++l) PrefInfo::OpenLevel(l, GameMode::Rungle);
        LabelRecorder played;
        auto& block = Top("WinStats");
        block.SetActive(false);
        block.AddComponent<StatUI_Win>().gamePlayedTMP = &played;
        block.SetActive(true);
        EXPECT_EQ(played.text, c.played) << c.won << " won";
        GameObject::Destroy(block);
        Frames(1);
    }
}

TEST_F(StatControllerTest, WinWinSkipWin) {
    auto& stats = StartRun(false);
    stats.RecordWin(/*firstWin=*/true, /*perfect=*/true);
    stats.RecordWin(true, false);
    stats.RecordSkip();
    stats.RecordWin(/*firstWin=*/false, /*perfect=*/true);  // a level won before: the streak only
    const StatData expected(1, 2, 2, 2);
    EXPECT_EQ(stats.currentStatData, expected) << "readers see the numbers at once";
    EXPECT_EQ(OnDisk(), expected) << "saved with the win: a kill in the next frame loses no win";

    auto& next = StartRun();  // the next start reads them back
    EXPECT_EQ(next.currentStatData, expected);
}

TEST_F(StatControllerTest, TheBestStreakNeverDrops) {
    struct Case {
        StatData stored;
        int givenBest, current, expectedBest;
    };
    const std::vector<Case> cases = {
        {{2, 5, 0, 0}, 5, 3, 5},
        {{2, 2, 0, 0}, 2, 3, 3},
        {{0, 10, 0, 0}, 2, 3, 10},  // a caller passing a stale best cannot lower it
    };
    auto& stats = StartRun(false);
    for (const auto& c : cases) {
        stats.currentStatData = c.stored;
        stats.UpdateStatData(c.current, c.givenBest, 0, 0);
        EXPECT_EQ(stats.currentStatData.bestStreak, c.expectedBest) << c.givenBest << " " << c.current;
    }
}

TEST_F(StatControllerTest, AReinstallOverAnOldFileStartsFromZero) {
    ASSERT_TRUE(Files::WriteAtomic(FilePath(), StatDataFile::Encode(StatData(4, 9, 30, 12))));
    auto& stats = StartRun(false);  // open count 1: the first start of this install
    EXPECT_EQ(stats.currentStatData, StatData());
    Frames(1);
    EXPECT_EQ(OnDisk(), StatData());
}

TEST_F(StatControllerTest, ADamagedFileIsLoggedKeptAsideAndReplacedByTheNextSave) {
    std::string good = StatDataFile::Encode(StatData(4, 9, 30, 12));
    std::string newer = good;
    newer[4] = 3;
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"truncated", good.substr(0, 23)},
        {"too long", good + "x"},
        {"not ours", "PK\x03\x04" + good.substr(4)},
        {"a newer version", newer},
    };
    PrefInfo::CountGameOpen();  // not the first start: the file is read
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(Files::WriteAtomic(FilePath(), bytes));
        Log::StartCapture();
        auto& stats = StartRun();
        auto lines = Log::StopCapture();
        EXPECT_TRUE(Logged(lines, "stats: " + FilePath() + " is damaged"));
        EXPECT_EQ(stats.currentStatData, StatData());
        EXPECT_EQ(Files::ReadAll(FilePath() + ".damaged"), bytes);
        stats.RecordWin(true, true);
        Frames(1);
        EXPECT_EQ(OnDisk(), StatData(1, 1, 1, 1));
    }
}

TEST_F(StatControllerTest, AWinStoredBeforeItsFileIsWrittenAtTheNextStart) {
    StartRun(false);
    Frames(1);
    // The win's change of the store holds its numbers; a kill comes before the file follows.
    Prefs::SetString(StatController::PENDING_KEY, "1,1,1,1");
    auto& stats = StartRun();
    EXPECT_EQ(stats.currentStatData, StatData(1, 1, 1, 1));
    EXPECT_EQ(OnDisk(), StatData(1, 1, 1, 1));
    EXPECT_FALSE(Prefs::HasKey(StatController::PENDING_KEY));

    Prefs::SetString(StatController::PENDING_KEY, "1,1,x");  // not four numbers: the file holds
    Log::StartCapture();
    auto& again = StartRun();
    EXPECT_TRUE(Logged(Log::StopCapture(), "are not four numbers"));
    EXPECT_EQ(again.currentStatData, StatData(1, 1, 1, 1));
    EXPECT_FALSE(Prefs::HasKey(StatController::PENDING_KEY));
}

TEST_F(StatControllerTest, ASaveStillWaitingIsWrittenWhenTheRunEnds) {
    auto& stats = StartRun(false);
    Frames(1);
    stats.RecordWin(true, false);
    Restart();  // before the frame that would have saved
    EXPECT_EQ(OnDisk(), StatData(1, 1, 1, 0));
    EXPECT_EQ(StatController::Instance, nullptr);
}

}  // namespace
}  // namespace rungle::test
