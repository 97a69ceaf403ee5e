// The puzzle's rules: the step test before the word list, typing and deleting (including taking
// back the last word), winning and grading, replay, and the level kept across a restart.
#include <filesystem>

#include "data/PrefInfo.h"
#include "platform/Files.h"
#include "puzzle/Rungle_ButtonDelete.h"
#include "tests/unit/gameplay/GameplayFixture.h"

namespace rungle::test {
namespace {

// No level is set up here, so both instance pointers and the file on disk must come from the
// manager's start during the fixture's frames.
TEST_F(GameplayTest, TheManagerInitialisesItsOneControllerBeforeAnyLevel) {
    ASSERT_NE(GamePlayManager::Instance, nullptr);
    EXPECT_EQ(GamePlayManager::Instance->currentGameplayController(), puzzle);
    EXPECT_EQ(Rungle_GameplayController::Instance, puzzle);
    EXPECT_TRUE(std::filesystem::exists(puzzle->filePlayDataPath));
}

TEST_F(GameplayTest, SubmissionsAreTestedForTheStepFirstThenTheWordList) {
    struct Case {
        const char* word;
        const char* warning;  ///< nullptr: accepted
    };
    const Case cases[] = {
        {"cold", Rungle_GameplayController::WARN_NO_CHANGE},
        {"card", Rungle_GameplayController::WARN_CANTCHANGEMORETHAN1},  // in the list, two changes
        {"cxxd", Rungle_GameplayController::WARN_CANTCHANGEMORETHAN1},  // not in the list, two changes
        {"coxd", Rungle_GameplayController::WARN_NOT_APPEAR},
        {"CORD", nullptr},  // typed in capitals, submitted in lower case
    };
    SetUp();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        warning->SetActive(false);
        Submit(c.word);
        if (c.warning) {
            EXPECT_TRUE(warning->activeSelf());
            EXPECT_EQ(warningLabel.text, c.warning);
            EXPECT_EQ(puzzle->currentWordIndex, 0);
            EXPECT_EQ(puzzle->LastAnswer(), "cold");
        } else {
            EXPECT_FALSE(warning->activeSelf());
            EXPECT_EQ(puzzle->currentWordIndex, 1);
            EXPECT_EQ(puzzle->LastAnswer(), "cord");
            EXPECT_EQ(Row(0).GetCurrentAnswer(), "CORD");
            EXPECT_EQ(Row(0).Marks(), "..x.");  // cord against warm: only the r
        }
    }
}

TEST_F(GameplayTest, TypingShowsCapitalsIgnoresAFifthLetterAndOffersSubmitAtFour) {
    SetUp();
    Type("co");
    EXPECT_EQ(Row(0).GetCurrentAnswer(), "CO");
    // With two letters typed, the underscore stands at the third place, the next to be filled.
    EXPECT_EQ(Row(0).Marks(), ".._.");
    EXPECT_FALSE(submit->IsAvailable());
    // The r and d complete the word and the x is dropped. The row shows capitals while currentWord
    // keeps the letters as they were typed.
    Type("rdx");
    EXPECT_EQ(puzzle->currentWord, "cord");
    EXPECT_TRUE(submit->IsAvailable());
    puzzle->OnDeleteClick();
    EXPECT_FALSE(submit->IsAvailable());
}

TEST_F(GameplayTest, DeletingOnAnEmptyRowTakesBackTheLastWordForEditing) {
    SetUp();
    Log::StartCapture();
    puzzle->OnDeleteClick();  // nothing to delete on the first row: only the sound
    EXPECT_TRUE(Logged(Log::StopCapture(), "SFX keyboardDelete"));
    EXPECT_EQ(puzzle->currentWordIndex, 0);
    EXPECT_EQ(Row(0).GetCurrentAnswer(), "");

    Submit("cord");
    Submit("card");
    Frames(1);
    ASSERT_EQ(puzzle->currentWordIndex, 2);
    warning->SetActive(true);
    puzzle->OnDeleteClick();
    EXPECT_EQ(puzzle->currentWordIndex, 1);
    EXPECT_EQ(puzzle->currentWord, "card");  // kept in lower case, shown in capitals
    EXPECT_EQ(puzzle->LastAnswer(), "cord");
    EXPECT_EQ(Row(1).GetCurrentAnswer(), "CARD");
    EXPECT_TRUE(submit->IsAvailable());
    EXPECT_TRUE(warning->activeSelf());  // only deleting a letter hides it
    EXPECT_EQ(puzzle->currentPlayedData.listGuessed, std::vector<std::string>{"cord"});
    puzzle->OnSubmitClick();  // the word comes back as it was
    EXPECT_EQ(puzzle->currentWordIndex, 2);
}

TEST_F(GameplayTest, WinningGradesTheMovesAgainstTheBest) {
    struct Case {
        int best;
        int grade;
        const char* event;
    };
    // The ladder cold cord card ward warm always takes 4 moves.
    const Case cases[] = {{4, 0, "LOG Best_007"}, {3, 1, "LOG Good_007"}, {2, 1, "LOG Good_007"}, {1, 2, "LOG Great_007"}};
    // The grade follows the moves beyond the best: 4 - 4 = 0 gives grade 0, 4 - 3 = 1 and 4 - 2 =
    // 2 give grade 1, and 4 - 1 = 3 gives grade 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best);
        // A copy, because the statistics add up over the four cases and only the difference made
        // by each win can be checked.
        const auto before = stats->currentStatData;
        Log::StartCapture();
        SetUp(c.best);
        for (const char* word : {"cord", "card", "ward", "warm"}) Submit(word);
        const auto lines = Log::StopCapture();
        EXPECT_EQ(puzzle->lastMove, 4);
        EXPECT_EQ(puzzle->lastBestResult, c.grade);
        // An index of -1 means that no row is being typed.
        EXPECT_EQ(puzzle->currentWordIndex, -1);
        EXPECT_TRUE(Logged(lines, c.event));
        EXPECT_EQ(board->bestString, "4/" + std::to_string(c.best));
        EXPECT_EQ(board->bestImageSprite, board->bestSprites[c.grade]);
        const auto after = stats->currentStatData;
        EXPECT_EQ(after.currentStreak, before.currentStreak + 1);
        EXPECT_EQ(after.winCount, before.winCount + 1);  // the stand-in flow never marks the level won
        EXPECT_EQ(after.perfectCount, before.perfectCount + (c.grade == 0 ? 1 : 0));
    }
}

TEST_F(GameplayTest, TheChainIsKeptInLowerCaseWhateverTheRecordAndTheKeysUse) {
    // A record written in capitals: its words are lowered as it comes in, so the end word typed
    // on any keys still wins (the raw end word never matched a lowered submission).
    flow->currentLevel = 7;
    auto record = std::make_unique<Rungle_LevelData>();
    record->best = 4;
    record->listWord = {"COLD", "WARM"};
    record->name = "Level 7";
    puzzle->SetupLevel(std::move(record), 7, GameMode::Rungle);
    EXPECT_EQ(puzzle->StartWord(), "cold");
    EXPECT_EQ(puzzle->endWord, "warm");
    Submit("CORD");
    Submit("card");
    EXPECT_EQ(puzzle->Chain(), (std::vector<std::string>{"cord", "card"}));
    puzzle->OnDeleteClick();  // card comes back for editing
    EXPECT_EQ(puzzle->Chain(), std::vector<std::string>{"cord"});
    EXPECT_EQ(puzzle->currentWord, "card");
    for (const char* word : {"card", "WARD", "Warm"}) Submit(word);
    EXPECT_EQ(puzzle->currentWordIndex, -1);
    EXPECT_EQ(puzzle->Chain(), (std::vector<std::string>{"cord", "card", "ward", "warm"}));
    EXPECT_EQ(puzzle->LastAnswer(), "warm");
}

TEST_F(GameplayTest, AfterAWinInputChangesNothingUntilReplay) {
    SetUp();
    for (const char* word : {"cord", "card", "ward", "warm"}) Submit(word);
    Frames(2);
    EXPECT_EQ(puzzle->currentPlayedData.level, -1);
    Type("b");
    puzzle->OnDeleteClick();
    puzzle->OnSubmitClick();
    EXPECT_EQ(puzzle->currentWordIndex, -1);
    EXPECT_EQ(Row(3).GetCurrentAnswer(), "WARM");

    warning->SetActive(true);
    puzzle->Replay();
    EXPECT_EQ(puzzle->currentWordIndex, 0);
    EXPECT_EQ(puzzle->LastAnswer(), "cold");
    EXPECT_FALSE(warning->activeSelf());
    EXPECT_FALSE(submit->IsAvailable());
    EXPECT_EQ(Row(0).GetCurrentAnswer(), "");
    EXPECT_FALSE(Row(1).gameObject().activeSelf());
    EXPECT_EQ(board->bestString, "0/4");
    EXPECT_EQ(puzzle->currentPlayedData.level, 7);
}

TEST_F(GameplayTest, ARestartRestoresTheAcceptedWordsAndCountsOn) {
    SetUp();
    Submit("cord");
    Submit("card");
    Frames(1);
    Restart();
    Build();
    SetUp();
    EXPECT_EQ(puzzle->currentWordIndex, 2);
    EXPECT_EQ(Row(0).GetCurrentAnswer(), "CORD");
    EXPECT_EQ(Row(1).GetCurrentAnswer(), "CARD");
    EXPECT_EQ(Row(1).Marks(), ".xx.");
    EXPECT_EQ(Row(2).GetCurrentAnswer(), "");
    EXPECT_EQ(board->lastItem->Marks(), "uxxu");  // warm against card
    EXPECT_EQ(puzzle->LastAnswer(), "card");
    Submit("ward");
    EXPECT_EQ(puzzle->currentWordIndex, 3);
    EXPECT_EQ(board->bestString, "3/4");
}

TEST_F(GameplayTest, AnotherLevelStartsFreshAndAWithdrawnWordIsNotRestored) {
    SetUp();
    Submit("cord");
    Submit("card");
    // This must come before the frame that saves, so that the file holds cord alone and the
    // restart resumes on row 1.
    puzzle->OnDeleteClick();  // takes card back
    Frames(1);
    Restart();
    Build();
    SetUp();
    EXPECT_EQ(puzzle->currentWordIndex, 1);
    SetUp(4, "warm", 8);
    EXPECT_EQ(puzzle->currentWordIndex, 0);
    // Lets the file take over level 8. One record is kept, not one per level, so going back to
    // level 7 finds nothing to restore.
    Frames(1);
    SetUp(4, "warm", 7);
    EXPECT_EQ(puzzle->currentWordIndex, 0);
}

TEST_F(GameplayTest, TheFileFollowsTheRecordAFrameLaterAndAFreshInstallEmptiesIt) {
    SetUp();
    // Saves the empty level 7 record first, giving the check after the submit a known older state
    // to find.
    Frames(1);
    Submit("cord");
    EXPECT_EQ(PlayedData::Read(puzzle->filePlayDataPath), PlayedData(7, {}));  // not yet
    Frames(1);
    EXPECT_EQ(PlayedData::Read(puzzle->filePlayDataPath), PlayedData(7, {"cord"}));

    // The first start of a fresh install finds an old file and must not restore it.
    Restart();
    // Must precede Build, since the start is where an open count of 1 makes the old file be
    // emptied. The file is then read before SetUp, so that the emptying cannot be put down to the
    // level's setup.
    PrefInfo::CountGameOpen();
    ASSERT_EQ(PrefInfo::GetOpenCount(), 1);
    Build();
    EXPECT_EQ(PlayedData::Read(puzzle->filePlayDataPath), PlayedData());
    SetUp();
    EXPECT_EQ(puzzle->currentWordIndex, 0);
}

TEST_F(GameplayTest, AnUnreadablePlayedDataFileStartsTheLevelFresh) {
    SetUp();
    Submit("cord");
    Frames(1);
    ASSERT_TRUE(Files::WriteAtomic(puzzle->filePlayDataPath, "\x01garbage"));
    SetUp();
    EXPECT_EQ(puzzle->currentWordIndex, 0);
    EXPECT_EQ(puzzle->LastAnswer(), "cold");
}

TEST_F(GameplayTest, HoldingDeleteRepeatsFasterAndWithdrawsThePreviousWord) {
    SetUp();
    Submit("cord");
    Type("card");
    auto& key = Top("Key_Delete").AddComponent<Rungle_ButtonDelete>();
    key.OnPointerDown();
    std::vector<int> deletionFrames;
    // Repeats are at least two frames apart, so a change of count in a frame stands for one
    // deletion. At the delays listed below, the seventh falls near frame 27, well within 40.
    for (int frame = 0, seen = 0; frame < 40; ++frame) {
        Frames(1);
        if (key.count != seen) deletionFrames.push_back(frame);
        seen = key.count;
    }
    key.OnPointerUp();
    // Seven deletions make six gaps, and gaps[5] is read below, so the test has to stop here if
    // there are fewer.
    ASSERT_GE(deletionFrames.size(), 7u);
    EXPECT_EQ(deletionFrames[0], 0);  // at once
    std::vector<int> gaps;
    for (size_t i = 1; i < deletionFrames.size(); ++i) gaps.push_back(deletionFrames[i] - deletionFrames[i - 1]);
    // 0.15, 0.11, 0.07, 0.03 s, then 0.02 s, each rounded up to whole frames of 1/60 s.
    EXPECT_GE(gaps[0], 9);
    EXPECT_LE(gaps[0], 11);
    EXPECT_GT(gaps[0], gaps[1]);
    EXPECT_GT(gaps[1], gaps[2]);
    EXPECT_GT(gaps[2], gaps[3]);
    // gaps[3] and gaps[4] are not compared: 0.03 s and 0.02 s are 1.8 and 1.2 frames, and both
    // round up to 2.
    EXPECT_EQ(gaps[4], gaps[5]);
    // Four deletions empty row 1 and the fifth takes cord back on row 0. Any further ones stay on
    // that row, as there is no earlier word.
    EXPECT_EQ(puzzle->currentWordIndex, 0);
    const std::string left = puzzle->currentWord;
    Frames(10);
    EXPECT_EQ(puzzle->currentWord, left);  // released: no more deletions
}

TEST_F(GameplayTest, ADeleteTapWithinOneFrameDeletesOneLetter) {
    SetUp();
    Type("car");
    auto& key = Top("Key_Delete").AddComponent<Rungle_ButtonDelete>();
    // No frame runs while the key is down, so the press itself has to be remembered until the next
    // frame; looking only at whether the key is held would lose the tap.
    key.OnPointerDown();  // press and release land in the same frame's input
    key.OnPointerUp();
    Frames(3);
    EXPECT_EQ(puzzle->currentWord, "ca");
    key.OnPointerDown();  // a tap held for a frame deletes once too, not twice
    Frames(1);
    key.OnPointerUp();
    Frames(3);
    EXPECT_EQ(puzzle->currentWord, "c");
}

}  // namespace
}  // namespace rungle::test

namespace rungle::test {
namespace {

TEST_F(GameplayTest, RewindTakesBackEveryWordAfterAnEarlierOneAndSavesAtOnce) {
    SetUp();
    Submit("cord");
    Submit("card");
    Submit("ward");
    Type("wa");
    Frames(1);
    // Nothing after the last word, a negative count, or outside play: nothing changes.
    for (int keep : {3, 4, -1}) EXPECT_FALSE(puzzle->Rewind(keep)) << keep;
    EXPECT_EQ(puzzle->Chain().size(), 3u);

    warning->SetActive(true);
    ASSERT_TRUE(puzzle->Rewind(1));
    EXPECT_EQ(puzzle->Chain(), std::vector<std::string>{"cord"});
    EXPECT_EQ(puzzle->currentWordIndex, 1);
    EXPECT_EQ(puzzle->currentWord, "");  // the letters typed go with the words
    EXPECT_EQ(puzzle->LastAnswer(), "cord");
    EXPECT_FALSE(warning->activeSelf());
    EXPECT_FALSE(submit->IsAvailable());
    EXPECT_EQ(Row(0).GetCurrentAnswer(), "CORD");
    EXPECT_EQ(Row(1).GetCurrentAnswer(), "");
    // Saved in the same frame, not the next.
    EXPECT_EQ(PlayedData::Read(puzzle->filePlayDataPath), PlayedData(7, {"cord"}));

    ASSERT_TRUE(puzzle->Rewind(0));
    EXPECT_TRUE(puzzle->Chain().empty());
    EXPECT_EQ(puzzle->LastAnswer(), "cold");
    EXPECT_EQ(PlayedData::Read(puzzle->filePlayDataPath), PlayedData(7, {}));
    Submit("cord");  // and play goes on from the start word
    EXPECT_EQ(puzzle->currentWordIndex, 1);

    Submit("card");
    Submit("ward");
    Submit("warm");
    EXPECT_EQ(puzzle->currentWordIndex, -1);
    EXPECT_FALSE(puzzle->Rewind(0)) << "a won level is not taken back";
}

}  // namespace
}  // namespace rungle::test
