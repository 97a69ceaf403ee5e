// The hint as the controller plays it: the search runs over the loaded word list, prefers the
// ordinary words of the common lists among equal choices, and runs once per chain.
#include "tests/unit/gameplay/GameplayFixture.h"

namespace rungle::test {
namespace {

TEST_F(GameplayTest, AHintPrefersCommonEasyWordsAmongEqualChoices) {
    // From cord, card and word are both two letters from warm and both lead there in three
    // moves; word is found first, so only the common-easy list can make card the hint.
    struct Case {
        const char* commonEasy;  ///< nullptr: no such asset
        const char* hint;
    };
    const Case cases[] = {{"card\n", "CARD"}, {"word\n", "WORD"}, {"", "WORD"}, {nullptr, "WORD"}};
    int level = 10;  // a level of its own per case: nothing is restored
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commonEasy ? c.commonEasy : "(missing)");
        Restart();
        WriteAsset("words/ties-common.txt", "");
        if (c.commonEasy) WriteAsset("words/ties-easy.txt", c.commonEasy);
        Build();
        puzzle->commonWordsAsset = "words/ties-common";
        puzzle->commonEasyWordsAsset = c.commonEasy ? "words/ties-easy" : "words/ties-missing";
        SetUp(4, "warm", ++level);
        Submit("cord");
        Log::StartCapture();
        puzzle->Hint();
        Frames(2);
        const auto lines = Log::StopCapture();
        EXPECT_EQ(Row(1).GetCurrentAnswer(), c.hint);
        EXPECT_EQ(puzzle->currentWordIndex, 2);
        EXPECT_EQ(Logged(lines, "no word list 'words/ties-missing'"), c.commonEasy == nullptr);
    }
}

TEST_F(GameplayTest, HintsSearchOncePerChainAndAgainOffIt) {
    SetUp();
    puzzle->Hint();
    Frames(2);
    EXPECT_EQ(puzzle->searchCount, 1);
    EXPECT_EQ(puzzle->lastFoundPath, (std::vector<std::string>{"warm", "ward", "word", "cord", "cold"}));
    puzzle->Hint();  // word, from the cache at once
    EXPECT_EQ(Row(1).GetCurrentAnswer(), "WORD");
    EXPECT_EQ(puzzle->searchCount, 1);

    Submit("lord");  // off the chain
    puzzle->Hint();
    Frames(2);
    EXPECT_EQ(puzzle->searchCount, 2);
    EXPECT_EQ(Row(3).GetCurrentAnswer(), "WORD");

    // A chain that leads to another level's end word is never followed.
    SetUp(3, "bold", 8);
    puzzle->Hint();
    Frames(2);
    EXPECT_EQ(puzzle->searchCount, 3);
    EXPECT_EQ(puzzle->currentWordIndex, -1);  // cold to bold is one move: the hint wins
}

}  // namespace
}  // namespace rungle::test
