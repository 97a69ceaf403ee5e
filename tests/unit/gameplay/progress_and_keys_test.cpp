// The puzzle's bookkeeping around the chain: statistics of wins and skips, what a hint clears,
// the played-data file after a withdrawal, the rows' looks on a theme change, and the keys.
#include <gtest/gtest.h>

#include "data/PrefInfo.h"
#include "data/StatController.h"
#include "platform/Prefs.h"
#include "platform/audio/AudioMixer.h"
#include "puzzle/PlayedData.h"
#include "puzzle/Rungle_Button.h"
#include "puzzle/Rungle_ButtonDelete.h"
#include "tests/unit/gameplay/GameplayFixture.h"

namespace rungle::test {
namespace {

std::string Looks(const Rungle_Item& row) {
    std::string out;
    for (std::size_t i = 0; i < 4; ++i) out += char(row.BoxLook(i));
    return out;
}

TEST_F(GameplayTest, OnlyTheFirstWinOfALevelCountsAndASkipEndsTheStreak) {
    auto winLevel7 = [&] {
        SetUp();
        for (const char* word : {"cord", "card", "ward", "warm"}) Submit(word);
    };
    winLevel7();
    EXPECT_EQ(stats->currentStatData.winCount, 1);
    EXPECT_EQ(stats->currentStatData.currentStreak, 1);

    PrefInfo::PassLevel(7, GameMode::Rungle);  // what the level flow does after the first win
    winLevel7();
    EXPECT_EQ(stats->currentStatData.winCount, 1) << "a replayed level is won once";
    EXPECT_EQ(stats->currentStatData.currentStreak, 2) << "but it keeps the streak going";

    puzzle->Skip();
    EXPECT_EQ(stats->currentStatData.currentStreak, 0);
    EXPECT_EQ(stats->currentStatData.bestStreak, 2);
    EXPECT_EQ(stats->currentStatData.winCount, 1);
}

TEST_F(GameplayTest, AHintClearsTheWarningOfTheRefusedWord) {
    SetUp();
    Submit("cold");
    ASSERT_TRUE(warning->activeSelf());
    puzzle->Hint();
    Frames(2);  // the search, well inside the warning's own 2.5 s
    EXPECT_EQ(Row(0).GetCurrentAnswer(), "CORD");
    EXPECT_FALSE(warning->activeSelf());
}

TEST_F(GameplayTest, AWithdrawalIsWrittenToThePlayedDataFileAFrameLater) {
    SetUp();
    Submit("cord");
    Submit("card");
    Frames(1);
    ASSERT_EQ(PlayedData::Read(puzzle->filePlayDataPath), PlayedData(7, {"cord", "card"}));
    puzzle->OnDeleteClick();  // the empty row takes card back
    Frames(1);
    EXPECT_EQ(PlayedData::Read(puzzle->filePlayDataPath), PlayedData(7, {"cord"}));
}

TEST_F(GameplayTest, TheWinClearsThePlayedDataFileInItsOwnFrame) {
    SetUp();
    for (const char* word : {"cord", "card", "ward"}) Submit(word);
    Frames(1);
    ASSERT_EQ(PlayedData::Read(puzzle->filePlayDataPath), PlayedData(7, {"cord", "card", "ward"}));
    Submit("warm");  // the win; a kill before the next frame must not find the chain
    EXPECT_EQ(PlayedData::Read(puzzle->filePlayDataPath), PlayedData());
    EXPECT_FALSE(Prefs::HasKey(Rungle_GameplayController::CLEAR_PENDING_KEY));
    EXPECT_FALSE(Prefs::HasKey(StatController::PENDING_KEY)) << "the files followed the store";
}

TEST_F(GameplayTest, AWinStoredBeforeItsChainWasClearedClearsItAtTheNextStart) {
    SetUp();
    for (const char* word : {"cord", "card"}) Submit(word);
    Frames(1);
    ASSERT_EQ(PlayedData::Read(puzzle->filePlayDataPath).level, 7);
    // A kill after the win's change of the store, before the file followed.
    Prefs::SetInt(Rungle_GameplayController::CLEAR_PENDING_KEY, 7);
    Restart();
    Build();
    EXPECT_EQ(PlayedData::Read(puzzle->filePlayDataPath), PlayedData());
    EXPECT_FALSE(Prefs::HasKey(Rungle_GameplayController::CLEAR_PENDING_KEY));
}

// An unmarked row on a theme change: its letters stay plain and only the first empty box gets
// the next-letter look; a marked row is marked again.
TEST_F(GameplayTest, AThemeChangeGivesOnlyTheFirstEmptyBoxTheNextLetterLook) {
    struct Case {
        const char* typed;
        const char* looks;
    } cases[] = {{"", "_..."}, {"c", "._.."}, {"ca", ".._."}, {"car", "..._"}, {"card", "...."}};
    for (const Case& c : cases) {
        SetUp();
        Type(c.typed);
        for (bool dark : {true, false}) {
            Row(0).CheckDarkMode(Theme::Normal, dark);
            EXPECT_EQ(Looks(Row(0)), c.looks) << '"' << c.typed << "\" dark " << dark;
        }
    }
    SetUp();
    Submit("cord");
    Row(0).CheckDarkMode(Theme::Normal, true);
    EXPECT_EQ(Looks(Row(0)), "..x.") << "cord marked against warm: the r";
}

TEST_F(GameplayTest, ANewPressOfDeleteStartsAgainFromTheSlowRepeat) {
    SetUp();
    Type("car");
    auto& key = Top("Key_Delete").AddComponent<Rungle_ButtonDelete>();
    key.OnPointerDown();
    Frames(40);  // deep into the fast repeat
    key.OnPointerUp();
    Frames(1);
    Type("card");
    key.OnPointerDown();
    Frames(1);
    EXPECT_EQ(puzzle->currentWord, "car");
    Frames(5);  // 0.08 s: a held-over fast repeat would have deleted again by now
    EXPECT_EQ(puzzle->currentWord, "car");
    Frames(6);  // past 0.15 s
    EXPECT_EQ(puzzle->currentWord, "ca");
    key.OnPointerUp();
}

// Every letter key clicks, even on a finished level where it adds nothing.
TEST_F(GameplayTest, ALetterKeyClicksAndTypes) {
    auto clicks = [] {
        int n = 0;
        for (auto& e : AudioMixer::Get().played()) n += e.clip == "sounds/key" ? 1 : 0;
        return n;
    };
    SetUp();
    auto& key = Top("Key_C").AddComponent<Rungle_Button>();
    key.character = 'c';
    AudioMixer::Get().ClearPlayed();
    key.OnClick();
    EXPECT_EQ(puzzle->currentWord, "c");
    EXPECT_EQ(clicks(), 1);
    for (const char* word : {"cord", "card", "ward", "warm"}) Submit(word);
    key.OnClick();
    EXPECT_EQ(puzzle->currentWord, "warm") << "a finished level takes no letter";
    EXPECT_EQ(clicks(), 2);
}

}  // namespace
}  // namespace rungle::test
