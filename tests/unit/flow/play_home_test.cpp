// Play on the home screen: the highest open level, or random levels once every level is won,
// even when the last level was won during this run (the random switch is looked at again).
#include <gtest/gtest.h>

#include "data/PrefInfo.h"
#include "platform/Application.h"
#include "tests/unit/flow/FlowFixture.h"

namespace rungle::test {
namespace {

TEST_F(FlowTest, PlayStartsTheHighestOpenLevelOrARandomOneOnceAllAreWon) {
    struct Case {
        int wonUpTo;  ///< levels 1..wonUpTo won
        bool random;
    } cases[] = {{0, false}, {4, false}, {kLevels - 1, false}, {kLevels, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "won up to " << c.wonUpTo);
        WinLevels(1, c.wonUpTo);
        if (c.wonUpTo < kLevels) PrefInfo::OpenLevel(c.wonUpTo + 1, GameMode::Rungle);
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
            levels->isRandom = false;  // as it was when this run started
            Random::Seed(seed);
            flow->PlayHome();
            EXPECT_EQ(levels->isRandom, c.random);
            if (c.random) {
                EXPECT_GE(flow->currentLevel, 3);
                EXPECT_LE(flow->currentLevel, kLevels - 1);
            } else {
                EXPECT_EQ(flow->currentLevel, c.wonUpTo + 1);
            }
            Frames(2);
        }
    }
}

}  // namespace
}  // namespace rungle::test
