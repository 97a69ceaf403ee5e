// Content checks: the committed word lists and the 275 level records of the Rungle mode.
// Reads the files in the source tree directly, so a hand edit or a stale tool run fails here.
// Regenerate with tools/make_words.py and tools/make_levels.py (see docs/content.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace rungle {
namespace {

// The word lists, the word graph and the parsed levels are function-local statics, filled on first
// use and then shared by the tests. Lists() feeds Graph(), and ShortestMoves() searches that graph
// to check the move count stored in a level. A file that cannot be read records a failure in
// whichever test asks first and is replaced by empty data, so the tests still have valid
// containers to walk. The word tests check format, order and nesting; the level tests build on
// those lists.
const std::string kSource = RUNGLE_SOURCE_DIR;
constexpr int kLevelCount = 275;

std::optional<std::string> ReadFile(const std::string& path) {
    // Binary mode keeps a carriage return in the text, so a list saved with CRLF line ends gives
    // five-character words that IsPuzzleWord rejects.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Lines of a file split at line feeds; the final line feed ends the last line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type begin = 0;
    while (begin < text.size()) {
        auto end = text.find('\n', begin);
        // Without a final line feed the rest of the text is the last line, and end + 1 then lies
        // past the size and stops the loop. Blank lines are kept: "ab\n\ncd" gives "ab", "" and
        // "cd", while an empty text gives no lines.
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

bool IsPuzzleWord(const std::string& word) {
    return word.size() == 4 &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool OneLetterApart(const std::string& a, const std::string& b) {
    int changed = 0;
    // Each comparison adds 0 or 1: cold and cord give 1, cold and cold give 0. The loop stops at
    // the shorter word, and the size check below then rejects unequal lengths whatever the count.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) changed += a[i] != b[i];
    return a.size() == b.size() && changed == 1;
}

/// One of our lists in tools/: a word a line, '#' starts a comment line.
std::set<std::string> ReadToolList(const std::string& name) {
    std::set<std::string> words;
    auto text = ReadFile(kSource + "/tools/" + name);
    EXPECT_TRUE(text) << "cannot read tools/" << name;
    for (auto& line : SplitLines(text.value_or(""))) {
        if (!line.empty() && line[0] != '#') words.insert(line);
    }
    return words;
}

// Holds the words twice: the vectors keep file order for the sorting check and the graph's
// numbering, the sets answer membership questions.
struct WordLists {
    std::map<std::string, std::vector<std::string>> lists;  // file name -> words in file order
    std::unordered_set<std::string> accepted, common, easy;
};

const WordLists& Lists() {
    static const WordLists loaded = [] {
        WordLists w;
        for (const char* name : {"accepted.txt", "common.txt", "common-easy.txt"}) {
            auto text = ReadFile(kSource + "/assets/words/" + name);
            EXPECT_TRUE(text) << "cannot read assets/words/" << name;
            w.lists[name] = SplitLines(text.value_or(""));
        }
        auto& a = w.lists["accepted.txt"];
        auto& c = w.lists["common.txt"];
        auto& e = w.lists["common-easy.txt"];
        w.accepted = {a.begin(), a.end()};
        w.common = {c.begin(), c.end()};
        w.easy = {e.begin(), e.end()};
        return w;
    }();
    return loaded;
}

/// The accepted words as a graph: words one letter apart are neighbours.
struct WordGraph {
    // A word's position in accepted.txt, which is also its row in neighbours.
    std::unordered_map<std::string, int> index;
    std::vector<std::vector<int>> neighbours;
};

const WordGraph& Graph() {
    static const WordGraph built = [] {
        WordGraph g;
        const auto& words = Lists().lists.at("accepted.txt");
        std::unordered_map<std::string, std::vector<int>> buckets;  // "c_ld" -> cold, cord...
        for (int i = 0; i < static_cast<int>(words.size()); ++i) {
            g.index[words[i]] = i;
            // Filing each word once per position avoids comparing every pair. Words that differ in
            // one letter share exactly one bucket, so they are linked once: cold and cord meet
            // only under "co_d".
            for (std::size_t pos = 0; pos < words[i].size(); ++pos) {
                std::string key = words[i];
                key[pos] = '_';
                buckets[key].push_back(i);
            }
        }
        g.neighbours.resize(words.size());
        for (auto& [key, members] : buckets) {
            for (int a : members) {
                for (int b : members) {
                    // A word sits in its own buckets, so it has to be kept from becoming its own
                    // neighbour.
                    if (a != b) g.neighbours[a].push_back(b);
                }
            }
        }
        return g;
    }();
    return built;
}

/// Moves of the shortest chain from start to end over the accepted words; -1 when none.
int ShortestMoves(const std::string& start, const std::string& end) {
    const auto& g = Graph();
    auto from = g.index.find(start), to = g.index.find(end);
    // A word outside the accepted list gives -1, which cannot equal the best of a level that
    // passed the chain length checks.
    if (from == g.index.end() || to == g.index.end()) return -1;
    // Serves as both distance and visited mark: -1 means not reached yet, so each word is queued
    // at most once.
    std::vector<int> moves(g.neighbours.size(), -1);
    std::deque<int> queue{from->second};
    moves[from->second] = 0;
    while (!queue.empty()) {
        int word = queue.front();
        queue.pop_front();
        // The queue hands out words in order of distance, so the first arrival at the target is a
        // shortest one. Equal start and end give 0.
        if (word == to->second) return moves[word];
        for (int next : g.neighbours[word]) {
            if (moves[next] < 0) {
                moves[next] = moves[word] + 1;
                queue.push_back(next);
            }
        }
    }
    return -1;
}

struct Level {
    int best = 0;
    std::vector<std::string> listWord;
};

std::optional<Level> LoadLevel(int number) {
    auto text = ReadFile(kSource + "/assets/Rungle/Level " + std::to_string(number) + ".json");
    if (!text) return std::nullopt;
    auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, bad syntax yields a discarded value that is not an object, so it fails
    // here too. The order matters: contains() has to come before json["best"], which would insert
    // a null for an absent key.
    if (!json.is_object() || !json.contains("best") || !json["best"].is_number_integer() ||
        !json.contains("listWord") || !json["listWord"].is_array()) {
        return std::nullopt;
    }
    Level level;
    level.best = json["best"].get<int>();
    for (auto& word : json["listWord"]) {
        // One entry that is not a string rejects the whole level instead of leaving a shorter
        // chain.
        if (!word.is_string()) return std::nullopt;
        level.listWord.push_back(word.get<std::string>());
    }
    return level;
}

const std::vector<Level>& Levels() {
    static const std::vector<Level> loaded = [] {
        std::vector<Level> levels;
        for (int n = 1; n <= kLevelCount; ++n) {
            auto level = LoadLevel(n);
            EXPECT_TRUE(level) << "Rungle/Level " << n << " is missing or malformed";
            // An empty level is stored for a failed load so that level n stays at index n - 1.
            levels.push_back(level.value_or(Level{}));
        }
        return levels;
    }();
    return loaded;
}

TEST(ContentWords, ListsAreSortedUniqueFourLetterWords) {
    for (const auto& [name, words] : Lists().lists) {
        SCOPED_TRACE(name);
        // Keeps an empty or cut-off list from passing merely because the loop finds nothing wrong.
        EXPECT_GT(words.size(), 500u);
        for (std::size_t i = 0; i < words.size(); ++i) {
            ASSERT_TRUE(IsPuzzleWord(words[i])) << "line " << i + 1 << ": '" << words[i] << "'";
            if (i > 0) {
                // Strictly less, so a duplicate fails as well as a wrong order.
                ASSERT_LT(words[i - 1], words[i]) << "line " << i + 1 << " out of order";
            }
        }
    }
}

TEST(ContentWords, ListsNestAndLeaveOutBlockedWords) {
    const auto& w = Lists();
    // Easy words lie within common and common within accepted, so a word kept out of accepted is
    // kept out of all three.
    for (auto& word : w.common) EXPECT_TRUE(w.accepted.count(word)) << word << " not accepted";
    for (auto& word : w.easy) EXPECT_TRUE(w.common.count(word)) << word << " not common";

    for (const char* file : {"words-blocklist.txt", "words-not-words.txt"}) {
        auto removed = ReadToolList(file);
        EXPECT_FALSE(removed.empty()) << file;
        for (auto& word : removed) EXPECT_FALSE(w.accepted.count(word)) << word << " from " << file;
    }
    // Mild words may stay accepted as guesses, but level chains must consist of common words and
    // so cannot contain them.
    for (auto& word : ReadToolList("words-mild.txt")) {
        EXPECT_FALSE(w.common.count(word)) << "mild word " << word << " is common";
    }
}

TEST(ContentLevels, EveryLevelHoldsAShortestChainOfCommonWords) {
    const auto& w = Lists();
    const auto& levels = Levels();
    for (int n = 1; n <= kLevelCount; ++n) {
        SCOPED_TRACE("Rungle/Level " + std::to_string(n));
        const Level& level = levels[n - 1];
        const auto& chain = level.listWord;
        ASSERT_GE(chain.size(), 2u);
        // best counts moves, not words: a chain of 4 words has 3 moves.
        ASSERT_EQ(chain.size(), static_cast<std::size_t>(level.best) + 1);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            EXPECT_TRUE(w.common.count(chain[i])) << "'" << chain[i] << "' is not a common word";
            if (i > 0) {
                EXPECT_TRUE(OneLetterApart(chain[i - 1], chain[i]))
                    << chain[i - 1] << " -> " << chain[i];
            }
        }
        // The search covers all accepted words, not just common ones, so a detour through a rarer
        // word cannot beat the stored best either.
        EXPECT_EQ(ShortestMoves(chain.front(), chain.back()), level.best)
            << chain.front() << " -> " << chain.back();
    }
}

TEST(ContentLevels, EndpointsAreFreshAndDifficultyRises) {
    const auto& w = Lists();
    const auto& levels = Levels();
    std::map<std::string, int> firstUse;
    for (int n = 1; n <= kLevelCount; ++n) {
        const Level& level = levels[n - 1];
        if (level.listWord.size() < 2) continue;  // reported by the chain test
        for (const auto& endpoint : {level.listWord.front(), level.listWord.back()}) {
            // emplace leaves an existing entry alone, so the message names the level that used the
            // word first. A level that starts and ends on the same word fails here too.
            auto [it, fresh] = firstUse.emplace(endpoint, n);
            EXPECT_TRUE(fresh) << "level " << n << " reuses '" << endpoint << "' of level "
                               << it->second;
        }
        if (n > 1) {
            EXPECT_GE(level.best, levels[n - 2].best) << "level " << n << " is easier than "
                                                      << n - 1;
        }
        // The opening tier starts from everyday words only.
        if (level.best == levels.front().best) {
            EXPECT_TRUE(w.easy.count(level.listWord.front()) && w.easy.count(level.listWord.back()))
                << "level " << n << " opens the game with a rarer word";
        }
    }
    // Since best may not fall from one level to the next, these two ends keep the levels between 3
    // and 10 moves.
    EXPECT_GE(levels.front().best, 3);
    EXPECT_EQ(levels.back().best, 10);
}

}  // namespace
}  // namespace rungle
