// Counting shortest chains and marking a player's rungs: small graphs whose answers can be worked
// out by hand, and the game's own levels against a plain depth-first count.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>
#include <vector>

#include "puzzle/HintSearch.h"
#include "puzzle/LadderReview.h"
#include "puzzle/ShortestLadders.h"
#include "tests/unit/daily/GameLists.h"

namespace rungle {
namespace {

constexpr RungMark B = RungMark::Best, D = RungMark::Detour, H = RungMark::Hint;

/// aa -> bb in two moves by ab or by ba; ca and cb make a longer way round; zz stands alone.
const std::vector<std::string> kSmall{"aa", "ab", "ba", "bb", "ca", "cb", "zz"};

TEST(ShortestLadders, CountsAndMarksOnASmallGraph) {
    WordGraph graph(kSmall);
    ShortestLadders ladders(graph);
    ASSERT_TRUE(ladders.Measure("aa", "bb"));
    EXPECT_EQ(ladders.Best(), 2);
    EXPECT_EQ(ladders.Count(), 2u);

    struct Case {
        std::vector<std::string> rungs;
        std::vector<bool> hinted;
        std::vector<RungMark> marks;
        int leftAt;
    };
    const Case cases[] = {
        {{"ab", "bb"}, {}, {B, B}, 0},
        {{"ab", "bb"}, {false, true}, {B, H}, 0},
        {{"ca", "cb", "bb"}, {}, {D, D, D}, 1},
        // Back onto a shortest chain's word, but a move late: still a detour.
        {{"ca", "ba", "bb"}, {false, true}, {D, H, D}, 1},
        {{"ab", "aa", "ab", "bb"}, {}, {B, D, D, D}, 2},
        {{}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ladders.Marks(c.rungs, c.hinted), c.marks) << c.rungs.size() << " rungs";
        EXPECT_EQ(ladders.LeftAt(c.rungs), c.leftAt) << c.rungs.size() << " rungs";
    }

    // Measured again for other ends, nothing of the last measure is left over.
    ASSERT_TRUE(ladders.Measure("ca", "ab"));
    EXPECT_EQ(ladders.Best(), 2);
    EXPECT_EQ(ladders.Count(), 2u);  // by aa or by cb
    ASSERT_TRUE(ladders.Measure("bb", "bb"));
    EXPECT_EQ(ladders.Best(), 0);
    EXPECT_EQ(ladders.Count(), 1u);
    for (auto [from, to] : {std::pair{"aa", "zz"}, {"aa", "qq"}, {"qq", "aa"}}) {
        EXPECT_FALSE(ladders.Measure(from, to)) << from << " -> " << to;
        EXPECT_EQ(ladders.Best(), -1);
        EXPECT_EQ(ladders.Count(), 0u);
        EXPECT_EQ(ladders.Marks({"ab"}, {}), std::vector<RungMark>{D}) << "nothing is on a route that is not there";
    }
}

TEST(ShortestLadders, EveryOrderOfChangesIsAChain) {
    // Every word of a and b of four letters: aaaa becomes bbbb by changing the four letters in any
    // of 4! orders.
    std::vector<std::string> words;
    for (int bits = 0; bits < 16; ++bits) {
        std::string w;
        for (int i = 0; i < 4; ++i) w += (bits >> i & 1) ? 'b' : 'a';
        words.push_back(w);
    }
    WordGraph graph(words);
    ShortestLadders ladders(graph);
    ASSERT_TRUE(ladders.Measure("aaaa", "bbbb"));
    EXPECT_EQ(ladders.Best(), 4);
    EXPECT_EQ(ladders.Count(), 24u);
}

TEST(ShortestLadders, GameLevelsAgreeWithAPlainCount) {
    const auto words = test::ReadWords("accepted.txt");
    HintSearch search(words, test::ReadWords("common.txt"), test::ReadWords("common-easy.txt"));
    ShortestLadders ladders(search.Graph());
    const std::unordered_set<std::string> set(words.begin(), words.end());
    // Every chain of exactly `movesLeft` one-letter steps from `w` that ends at `end`.
    std::function<uint64_t(const std::string&, const std::string&, int)> plain =
        [&](const std::string& w, const std::string& end, int movesLeft) -> uint64_t {
        if (movesLeft == 0) return w == end ? 1 : 0;
        uint64_t n = 0;
        for (size_t p = 0; p < w.size(); ++p)
            for (char c = 'a'; c <= 'z'; ++c) {
                if (c == w[p]) continue;
                std::string next = w;
                next[p] = c;
                if (set.count(next)) n += plain(next, end, movesLeft - 1);
            }
        return n;
    };
    int checked = 0;
    for (int level = 1; level <= 275; ++level) {
        std::ifstream in(std::string(RUNGLE_SOURCE_DIR) + "/assets/Rungle/Level " + std::to_string(level) + ".json");
        const auto record = nlohmann::json::parse(in);
        const auto list = record.at("listWord").get<std::vector<std::string>>();
        ASSERT_TRUE(ladders.Measure(list.front(), list.back())) << "level " << level;
        EXPECT_EQ(ladders.Best(), record.at("best").get<int>()) << "level " << level;
        EXPECT_GE(ladders.Count(), 1u) << "level " << level;
        // The plain count costs about 20^moves word tests: the short levels only.
        if (ladders.Best() <= 4) {
            EXPECT_EQ(ladders.Count(), plain(list.front(), list.back(), ladders.Best())) << "level " << level;
            ++checked;
        }
        // The chain a hint follows is one of the shortest, so every rung of it is a best step.
        LadderReview review = LadderReview::Make(search, ladders, list.front(), list.back(), {}, {});
        std::vector<std::string> rungs(review.bestChain.begin() + 1, review.bestChain.end());
        EXPECT_EQ(ladders.Marks(rungs, {}), std::vector<RungMark>(rungs.size(), B)) << "level " << level;
    }
    EXPECT_GT(checked, 10);
}

TEST(LadderReview, CountsAreShownWithSeparatorsAndACap) {
    struct Case {
        uint64_t count;
        const char* number;
    };
    for (const Case& c : {Case{0, "0"}, {1, "1"}, {999, "999"}, {1000, "1,000"}, {1001, "1,000+"},
                          {ShortestLadders::kCountMax, "1,000+"}})
        EXPECT_EQ(LadderReview::CountNumber(c.count), c.number) << c.count;
    LadderReview one;
    one.shortestCount = 1;
    EXPECT_EQ(one.CountText(), "1 shortest ladder");
}

TEST(LadderReview, AWinLooksBackOnTheWholeChain) {
    HintSearch search(kSmall, {}, {});
    ShortestLadders ladders(search.Graph());
    LadderReview review = LadderReview::Make(search, ladders, "aa", "bb", {"ca", "cb", "bb"}, {false, false, true});
    review.level = 7;
    EXPECT_TRUE(review.won);
    EXPECT_EQ(review.Moves(), 3);
    EXPECT_EQ(review.bestMoves, 2);
    EXPECT_EQ(review.shortestCount, 2u);
    EXPECT_EQ(review.leftAt, 1);
    EXPECT_EQ(review.bestChain, (std::vector<std::string>{"aa", "ba", "bb"}));  // the hint search's choice
    EXPECT_EQ(review.playerChain, (std::vector<std::string>{"aa", "ca", "cb", "bb"}));
    EXPECT_EQ(review.Card("L").Text(), "Rungle \u00B7 Level 7\nSolved in 3 moves, best 2\n"
                                       "\U0001F7E8\U0001F7E8\U0001F4A1\nL");
    LadderReview partial = LadderReview::Make(search, ladders, "aa", "bb", {"ab"}, {});
    EXPECT_FALSE(partial.won);
    EXPECT_EQ(partial.marks, std::vector<RungMark>{B});
}

}  // namespace
}  // namespace rungle
