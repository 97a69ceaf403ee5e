// The level flow's rules that a driver script cannot pin down: the exact ranges of the random
// level draw, the once-only win, the coins table, which level follows a win or a skip (and what
// the congratulation says), replay, the review request, and two Next taps in one frame.
#include <set>

#include "data/CoinManage.h"
#include "platform/Application.h"
#include "tests/unit/flow/FlowFixture.h"

namespace rungle::test {
namespace {

/// Every value RandomLevelIndex gives over many draws.
std::set<int> Draws(GameController& flow, int count = 4000) {
    // Each draw asks the flow anew without changing the current level, so the set gathers what a
    // single state can produce. The widest expected span, 82 to 274, holds 193 levels, and 4000
    // draws leave room for each to turn up.
    std::set<int> seen;
    for (int i = 0; i < count; ++i) seen.insert(flow.RandomLevelIndex());
    return seen;
}

// Both ends are included. The default of -1 leaves nothing out, while Span(3, 9, 5) gives 3, 4, 6,
// 7, 8 and 9.
std::set<int> Span(int low, int high, int except = -1) {
    std::set<int> values;
    for (int v = low; v <= high; ++v)
        if (v != except) values.insert(v);
    return values;
}

// The sets are compared whole, so a level outside the range fails the test just as a level that is
// never drawn does. With 10 levels the low end is 10 * 0.3 = 3, and with 275 it is 82.5 cut down
// to 82.
TEST_F(FlowTest, RandomLevelsComeFromThirtyPercentToTheSecondLastAndNeverRepeatTheCurrent) {
    struct Case {
        int total;
        int current;
        std::set<int> expected;
    };
    // The move off the current level: up by 1..N-candidate-1 below N-3, else down by
    // 2..candidate-low-1, so near the top some levels can only come from the plain draw.
    const Case cases[] = {
        {275, -1, Span(82, 274)},
        {kLevels, -1, Span(3, 9)},
        {kLevels, 3, Span(4, 9)},
        {kLevels, 5, Span(3, 9, 5)},
        {kLevels, 8, Span(3, 9, 8)},
        {kLevels, 9, Span(3, 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " levels, playing " << c.current);
        levels->totalLevels[0] = c.total;
        // An unwon level below the last would be offered on every call in place of a draw, so the
        // levels up to this row's total must be won first.
        WinLevels(1, c.total);
        flow->currentLevel = c.current;
        // A fixed seed for each row makes its draws repeatable, whatever the rows before it
        // consumed.
        Random::Seed(7);
        EXPECT_EQ(Draws(*flow), c.expected);
    }
}

// The two halves differ only in what is unwon: first just the last level, which leaves the choice
// to the draw, then two lower levels, which make the answer exact.
TEST_F(FlowTest, RandomLevelIndexFirstOffersTheLowestLevelNotWonButNeverTheLast) {
    WinLevels(1, kLevels - 1);
    flow->currentLevel = kLevels;
    const int drawn = flow->RandomLevelIndex();  // the last level unwon is not "not finished"
    EXPECT_GE(drawn, 3);
    EXPECT_LE(drawn, kLevels - 1);
    // Dropping the stored key removes the win that WinLevels recorded, and opening the level again
    // then leaves it playable.
    Prefs::DeleteKey(PrefInfo::LockKey(6, GameMode::Rungle));  // level 6 open but not won
    PrefInfo::OpenLevel(6, GameMode::Rungle);
    // Level 4 is reopened after level 6 and must still be chosen, so the lowest number decides and
    // not the order of opening.
    Prefs::DeleteKey(PrefInfo::LockKey(4, GameMode::Rungle));
    PrefInfo::OpenLevel(4, GameMode::Rungle);
    EXPECT_EQ(flow->RandomLevelIndex(), 4);
}

TEST_F(FlowTest, AWinCountsOnceAndAfterTheLastLevelOpensOnePastIt) {
    WinLevels(1, kLevels - 1);
    Log::StartCapture();
    WinThroughFlow(kLevels);
    // Submitting "warm" has already finished the level, so this call must change nothing and log
    // nothing.
    flow->FinishLevel(0);  // a second report for the same set-up
    const auto lines = Log::StopCapture();
    int finishes = 0;
    for (const auto& line : lines) finishes += line.text.find("FINISH LEVEL") != std::string::npos;
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(flow->loadedLevelCount, 0);
    EXPECT_TRUE(flow->isLevelDone);
    EXPECT_FALSE(flow->isPlaying);
    EXPECT_TRUE(flow->isFirstTimePassLevel);
    EXPECT_TRUE(PrefInfo::IsLevelPassed(kLevels, GameMode::Rungle));
    // The catalogue ends at level 10, yet level 11 is opened and the unlocked total becomes 11,
    // the same step as after any other first win.
    EXPECT_TRUE(PrefInfo::IsLevelOpenned(kLevels + 1, GameMode::Rungle));
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::Rungle), kLevels + 1);
    EXPECT_TRUE(levels->isRandom);
}

TEST_F(FlowTest, CoinsFollowTheGradeAndWhetherTheLevelWasWonBefore) {
    struct Case {
        int best;  ///< the ladder takes 4 moves
        bool wonBefore;
        int coins;
    };
    // The ladder's 4 moves match a best of 4 for 15 coins, go one or two over it for 10, and three
    // over for 5. On a level won before, the matched best still pays 5 and the worse results
    // listed here pay nothing.
    const Case cases[] = {{4, false, 15}, {3, false, 10}, {2, false, 10}, {1, false, 5},
                          {4, true, 5},   {3, true, 0},   {1, true, 0}};
    int level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "best " << c.best << (c.wonBefore ? ", won before" : ", first win"));
        // Counting up before use gives the seven rows levels 2 to 8, so a win in one row cannot
        // make a later row's level count as won before, and the last level stays out of it.
        ++level;
        if (c.wonBefore) WinLevels(level, level);
        // Read again for each row, so coins granted between rows do not upset the comparison.
        const int gemsBefore = CoinManage::GetGem();
        WinThroughFlow(level, c.best);
        EXPECT_EQ(flow->isFirstTimePassLevel, !c.wonBefore);
        EXPECT_EQ(flow->currentEarnedCoin, c.coins);
        EXPECT_EQ(CoinManage::GetGem(), gemsBefore);  // the win screen grants them, not the flow
        Frames(40);                                    // the win screen opens after 0.5 s
        EXPECT_TRUE(win->IsShown());
        // Closed here so that the next row's IsShown check cannot pass on a screen left open by
        // this one.
        win->Deactive();
    }
}

TEST_F(FlowTest, NextPlaysTheFollowingLevelOrARandomOneWhenRandomPlayIsOn) {
    struct Case {
        bool random;
        int randomLevelPref;  ///< -1: absent (counts as 1)
        bool expectRandom;
    };
    const Case cases[] = {{false, -1, false}, {true, -1, true}, {true, 1, true}, {true, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "random " << c.random << ", RandomLevel " << c.randomLevelPref);
        if (c.randomLevelPref < 0) Prefs::DeleteKey("RandomLevel");
        else Prefs::SetInt("RandomLevel", c.randomLevelPref);
        // The previous row left level 3 unwon and this restores it, so each row starts from the
        // same wins before level 3 is reopened.
        WinLevels(1, kLevels);
        Prefs::DeleteKey(PrefInfo::LockKey(3, GameMode::Rungle));  // the lowest not won, when drawn
        PrefInfo::OpenLevel(3, GameMode::Rungle);
        flow->currentLevel = 6;
        levels->isRandom = c.random;
        flow->NextLevel();
        // Level 3 is the only unwon level, so the random choice is exact and needs no seed: 3 when
        // random play applies, otherwise 6 + 1 = 7.
        EXPECT_EQ(flow->currentLevel, c.expectRandom ? 3 : 7);
        // The rows share one flow, so reading 1 in each of them shows that the count does not add
        // up over successive levels.
        EXPECT_EQ(flow->loadedLevelCount, 1);
        Frames(1);
    }
}

TEST_F(FlowTest, TheFirstWinOfTheLastLevelShowsTheCongratulationThenRandomLevelsFollow) {
    // Level 10 is left unwon, so the win that follows is its first and completes the catalogue.
    WinLevels(1, kLevels - 1);
    WinThroughFlow(kLevels);
    Frames(40);
    Log::StartCapture();
    flow->NextLevel();
    EXPECT_FALSE(Logged(Log::StopCapture(), "SET UP GAME"));  // the popup's Play starts it
    EXPECT_TRUE(congratulation->IsShown());
    EXPECT_EQ(Prefs::GetInt("First_Finish_AllRungle", 0), 1);
    EXPECT_EQ(flow->currentLevel, kLevels);
    congratulation->Button_Play();
    EXPECT_FALSE(congratulation->IsShown());
    EXPECT_GE(flow->currentLevel, 3);
    EXPECT_LE(flow->currentLevel, kLevels - 1);
    Frames(2);

    // Level 10 is now won already and First_Finish_AllRungle is set, so this win must not bring
    // the popup back.
    WinThroughFlow(kLevels);
    Frames(40);
    flow->NextLevel();  // the second time: straight on to a random level
    EXPECT_FALSE(congratulation->IsShown());
    EXPECT_GE(flow->currentLevel, 3);
    EXPECT_LE(flow->currentLevel, kLevels - 1);
    EXPECT_EQ(flow->loadedLevelCount, 1);
}

TEST_F(FlowTest, TheCongratulationSaysWhetherLevelsAreLeftAndPlayStartsTheLowestUnwon) {
    struct Case {
        int unwon;  ///< a level below the last left unwon; 0: none
        const char* caption;
        const char* message;
    };
    const Case cases[] = {
        {0, "PLAY RANDOM", "You have climbed every ladder.<br>New ladders are waiting."},
        {4, "PLAY UNFINISHED LEVELS", "You reached the last ladder.<br>Some on the way are still open."},
    };
    LabelRecorder caption, message;
    congratulation->buttonPlayText = &caption;
    congratulation->messageText = &message;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The popup is shown once per stored flag, so the second row needs the flag cleared to see
        // it again.
        Prefs::DeleteKey("First_Finish_AllRungle");
        WinLevels(1, kLevels - 1);
        if (c.unwon) Prefs::SetInt(PrefInfo::LockKey(c.unwon, GameMode::Rungle), 1);
        // The first row won the last level. It goes back to unwon here because the congratulation
        // belongs to a first win.
        Prefs::SetInt(PrefInfo::LockKey(kLevels, GameMode::Rungle), 1);
        WinThroughFlow(kLevels);
        Frames(40);
        flow->NextLevel();
        // The caption, the message and Play below mean something only while the popup is up, so
        // the test stops here if it is not.
        ASSERT_TRUE(congratulation->IsShown());
        EXPECT_EQ(caption.text, c.caption);
        EXPECT_EQ(message.text, c.message);
        congratulation->Button_Play();
        if (c.unwon) {
            EXPECT_EQ(flow->currentLevel, c.unwon);
        } else {
            EXPECT_GE(flow->currentLevel, 3);
            EXPECT_LE(flow->currentLevel, kLevels - 1);
        }
        Frames(2);
    }
}

TEST_F(FlowTest, SkipOpensALockedNextLevelAndCountsItButDoesNotWinTheSkippedOne) {
    struct Case {
        bool nextOpen;
        int unlockedAfter;
    };
    for (const Case c : {Case{false, 6}, Case{true, 5}}) {
        SCOPED_TRACE(c.nextOpen ? "next open" : "next locked");
        WinLevels(1, 3);  // 1..4 open, 4 in play
        PrefInfo::OpenLevel(5, GameMode::Rungle);
        PrefInfo::SetTotalUnlockedLevel(5, GameMode::Rungle);
        // The skip in the first row opened level 6. Without this, the key would survive and the
        // locked case could not be told from the open one.
        for (int level = 6; level <= kLevels; ++level) Prefs::DeleteKey(PrefInfo::LockKey(level, GameMode::Rungle));
        if (c.nextOpen) PrefInfo::OpenLevel(6, GameMode::Rungle);
        flow->SetUp(5, GameMode::Rungle, false);
        Frames(1);
        flow->SkipLevel();
        EXPECT_EQ(flow->currentLevel, 6);
        EXPECT_TRUE(PrefInfo::IsLevelOpenned(6, GameMode::Rungle));
        EXPECT_FALSE(PrefInfo::IsLevelPassed(5, GameMode::Rungle));
        // The total rises from 5 to 6 only when the skip itself opens level 6. If it was open
        // beforehand, the total stays at 5.
        EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::Rungle), c.unlockedAfter);
        EXPECT_FALSE(flow->isHintOpenned());
        Frames(1);
    }
}

TEST_F(FlowTest, SkippingTheLastLevelPlaysARandomOneAndBreaksTheStreak) {
    WinLevels(1, kLevels - 1);
    // Distinct values for streaks, wins and perfect wins make it visible if the skip touches more
    // than the current streak.
    stats->UpdateStatData(3, 3, 9, 2);
    flow->SetUp(kLevels, GameMode::Rungle, false);
    Frames(1);
    flow->SkipLevel();
    // Level 10 has no successor in the catalogue and, though unwon, is not offered again, so the
    // choice falls within 3 to 9.
    EXPECT_GE(flow->currentLevel, 3);
    EXPECT_LE(flow->currentLevel, kLevels - 1);
    EXPECT_FALSE(PrefInfo::IsLevelPassed(kLevels, GameMode::Rungle));
    // The skip reaches the puzzle through the gameplay manager: only the current streak changes.
    const auto after = stats->currentStatData;
    EXPECT_EQ(after.currentStreak, 0);
    EXPECT_EQ(after.bestStreak, 3);
    EXPECT_EQ(after.winCount, 9);
    EXPECT_EQ(after.perfectCount, 2);
}

TEST_F(FlowTest, ReplayRestartsTheBoardWithoutReloadingTheRecord) {
    WinThroughFlow(5, 1);
    Frames(40);
    ASSERT_TRUE(flow->isLevelDone);
    // The counter belongs to the class and not to this test's objects, so only its increase is
    // compared.
    const int games = MasterAdsController::countGame;
    const int plays = flow->playCount;
    Log::StartCapture();
    flow->Replay();
    Frames(2);
    const auto lines = Log::StopCapture();
    EXPECT_FALSE(Logged(lines, "LEVEL MANAGER:"));
    EXPECT_TRUE(Logged(lines, "Level_005"));
    EXPECT_EQ(MasterAdsController::countGame, games + 1);
    EXPECT_EQ(flow->playCount, plays + 1);
    EXPECT_FALSE(flow->isLevelDone);
    EXPECT_TRUE(flow->isPlaying);
    EXPECT_TRUE(flow->canClickChangePopup());
    EXPECT_EQ(flow->currentEarnedCoin, 0);
    EXPECT_EQ(flow->currentLevel, 5);
    // The four submitted words are gone and the chain stands at its first word again, as at the
    // start of a fresh game.
    EXPECT_EQ(puzzle->currentWordIndex, 0);
    EXPECT_EQ(puzzle->LastAnswer(), "cold");
}

TEST_F(FlowTest, NextAsksForTheReviewWhenLeavingTheLevelNamedByTheRemoteValue) {
    struct Case {
        int showRate;  ///< -1: absent (level 4)
        int level;
        int requests;
    };
    const Case cases[] = {{-1, 4, 1}, {-1, 5, 0}, {6, 4, 0}, {6, 6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level_show_rate " << c.showRate << ", leaving level " << c.level);
        if (c.showRate < 0) Prefs::DeleteKey("level_show_rate");
        else Prefs::SetInt("level_show_rate", c.showRate);
        // One service counts for all rows, so it starts from zero in each.
        review->requests = 0;
        WinThroughFlow(c.level);
        Frames(40);
        flow->NextLevel();
        Frames(2);
        EXPECT_EQ(review->requests, c.requests);
        // The counting service never completes its request, so reaching the following level shows
        // that Next does not wait for the review to finish.
        EXPECT_EQ(flow->currentLevel, c.level + 1);
    }
}

TEST_F(FlowTest, TwoNextTapsInOneFrameStartOneLevelAndGrantOnce) {
    WinThroughFlow(5);
    // The 0.5 s delay is 30 frames at 60 a second, and one more frame lets the screen appear.
    Frames(31);  // the win screen is up; its coins have not flown yet
    ASSERT_TRUE(win->IsShown());
    const int gemsBefore = CoinManage::GetGem();
    Log::StartCapture();
    win->Button_Next();
    win->Button_Next();
    Frames(2);
    int setUps = 0;
    for (const auto& line : Log::StopCapture()) setUps += line.text.find("SET UP GAME") != std::string::npos;
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(flow->currentLevel, 6);
    // A first win that matches the best earns 15, so two grants would show as 30.
    EXPECT_EQ(CoinManage::GetGem(), gemsBefore + 15);
    Frames(80);  // the stopped reward step never grants a second time
    EXPECT_EQ(CoinManage::GetGem(), gemsBefore + 15);
}

}  // namespace
}  // namespace rungle::test
