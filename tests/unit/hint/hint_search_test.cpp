// The hint search against the plain string search on the game's real word list and levels, and
// the rules a hint depends on: chain order, unreachable end words, ties, GetPoint.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "puzzle/HintSearch.h"
#include "puzzle/WordFindData.h"
#include "tests/unit/daily/GameLists.h"

namespace rungle {
namespace {

const std::string kSource = RUNGLE_SOURCE_DIR;

std::string Show(const std::vector<std::string>& chain) {
    std::string text = "[";
    for (const std::string& w : chain) text += (text.size() > 1 ? " " : "") + w;
    return text + "]";
}

struct Lists {
    std::vector<std::string> words, common, commonEasy;
};

/// Both searches over the same lists.
struct Searches {
    explicit Searches(const Lists& lists)
        : fast(lists.words, lists.common, lists.commonEasy),
          words(lists.words.begin(), lists.words.end()),
          common(lists.common.begin(), lists.common.end()),
          commonEasy(lists.commonEasy.begin(), lists.commonEasy.end()) {}
    std::vector<std::string> Plain(const std::string& a, const std::string& b) const {
        return StraightforwardFindPath(a, b, words, common, commonEasy);
    }
    HintSearch fast;
    std::unordered_set<std::string> words, common, commonEasy;
};

class HintSearchOnGameWords : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        searches = new Searches({test::ReadWords("accepted.txt"), test::ReadWords("common.txt"), test::ReadWords("common-easy.txt")});
        ASSERT_GT(searches->fast.Graph().Size(), 3000) << "the word list did not load";
    }
    static void TearDownTestSuite() { delete searches; }

    /// Start and end word of every level record.
    static std::vector<std::pair<std::string, std::string>> LevelEnds(std::vector<int>* best = nullptr) {
        std::vector<std::pair<std::string, std::string>> ends;
        for (int n = 1;; ++n) {
            std::ifstream in(kSource + "/assets/Rungle/Level " + std::to_string(n) + ".json");
            if (!in) break;
            auto record = nlohmann::json::parse(in);
            auto list = record.at("listWord").get<std::vector<std::string>>();
            ends.emplace_back(list.front(), list.back());
            if (best) best->push_back(record.at("best").get<int>());
        }
        return ends;
    }

    static inline Searches* searches = nullptr;
};

void ExpectSameChain(const Searches& s, const std::string& a, const std::string& b) {
    auto expected = s.Plain(a, b);
    auto got = s.fast.Find(a, b);
    EXPECT_EQ(got, expected) << a << " -> " << b << ": expected " << Show(expected) << ", got " << Show(got);
}

TEST_F(HintSearchOnGameWords, GivesTheSameChainsAsThePlainSearch) {
    // Each plain search visits most of the list (about 8 ms, 30 ms in the sanitizer build), so
    // this takes every fifth level and 150 random pairs; the levels' chain lengths are checked
    // in full below.
    std::vector<std::pair<std::string, std::string>> pairs;
    auto levels = LevelEnds();
    ASSERT_EQ(levels.size(), 275u);
    for (size_t i = 0; i < levels.size(); i += 5) pairs.push_back(levels[i]);
    const auto& words = searches->fast.Graph();
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int32_t> pick(0, words.Size() - 1);
    for (int i = 0; i < 150; ++i) pairs.emplace_back(words.Word(pick(random)), words.Word(pick(random)));
    // Start words the list lacks, start words with capitals, and a word searched from itself.
    pairs.insert(pairs.end(), {{"qold", "warm"}, {"COLD", "warm"}, {"Cold", "cord"}, {"zzzz", "cold"},
                               {"cold", "cold"}, {"cold", "Warm"}, {"co1d", "cord"}, {"", "cold"}});
    // The search meets in the middle: the farthest pair (18 moves) and, both ways round, pairs
    // whose searches met late (many chains of equal length to order).
    pairs.insert(pairs.end(), {{"adit", "tizz"}, {"tizz", "adit"}, {"oyez", "eave"}, {"eave", "oyez"},
                               {"glia", "ripe"}, {"ripe", "glia"}, {"caky", "flue"}, {"fumy", "knur"}, {"Fumy", "knap"}});
    for (const auto& [a, b] : pairs) ExpectSameChain(*searches, a, b);
}

TEST_F(HintSearchOnGameWords, ChainRunsFromTheEndWordBackToTheStartWord) {
    std::vector<int> best;
    auto ends = LevelEnds(&best);
    for (size_t i = 0; i < ends.size(); ++i) {
        const auto& [start, end] = ends[i];
        auto chain = searches->fast.Find(start, end);
        ASSERT_EQ(chain.size(), size_t(best[i]) + 1) << "level " << i + 1 << ": " << Show(chain);
        EXPECT_EQ(chain.front(), end);
        EXPECT_EQ(chain.back(), start);
        for (size_t k = 1; k < chain.size(); ++k) {
            EXPECT_EQ(GetPoint(chain[k - 1], chain[k]), 3) << "level " << i + 1 << ": " << Show(chain);
            EXPECT_TRUE(searches->words.count(chain[k - 1])) << chain[k - 1] << " is not a word";
        }
    }
}

TEST_F(HintSearchOnGameWords, UnreachableEndWordGivesNothing) {
    // A word of the list with no neighbour: nothing leads to it, and searching for it visits
    // the whole of the start word's part of the list.
    const auto& graph = searches->fast.Graph();
    std::string lonely;
    for (int32_t id = 0; id < graph.Size() && lonely.empty(); ++id)
        if (!graph.HasNeighbours(id)) lonely = graph.Word(id);
    ASSERT_FALSE(lonely.empty());
    for (const std::string& end : {lonely, std::string("qqqq"), std::string("WARM"), std::string("colds")}) {
        EXPECT_EQ(searches->fast.Find("cold", end), std::vector<std::string>{}) << "cold -> " << end;
        EXPECT_EQ(searches->Plain("cold", end), std::vector<std::string>{}) << "cold -> " << end;
    }
}

TEST(HintSearch, EqualPointsPreferCommonEasyThenCommonWords) {
    // ab -> cd runs through cb or through ad, both one letter in place; cb is found first.
    struct Case {
        std::vector<std::string> common, commonEasy;
        std::string via;
    } cases[] = {
        {{}, {}, "cb"},
        {{}, {"ad"}, "ad"},
        {{"ad"}, {}, "ad"},
        {{"ad"}, {"cb"}, "cb"},
        {{"cb"}, {"ad"}, "ad"},
        {{"ad", "cb"}, {}, "cb"},
    };
    for (const Case& c : cases) {
        Searches s({{"ab", "cb", "ad", "cd"}, c.common, c.commonEasy});
        std::vector<std::string> expected{"cd", c.via, "ab"};
        auto got = s.fast.Find("ab", "cd");
        EXPECT_EQ(got, expected) << "expected " << Show(expected) << ", got " << Show(got);
        EXPECT_EQ(s.Plain("ab", "cd"), expected);
    }
}

TEST(HintSearch, GetPointCountsLettersInPlace) {
    struct Case {
        const char *w, *w2;
        int32_t point;
    } cases[] = {
        {"cold", "cord", 3}, {"cold", "warm", 0}, {"cold", "colds", -1}, {"", "", 0},
        {"cold", "cold", 4}, {"Cold", "cold", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPoint(c.w, c.w2), c.point) << "GetPoint(" << c.w << ", " << c.w2 << ")";
}

}  // namespace
}  // namespace rungle
