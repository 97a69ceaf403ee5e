#pragma once
// WordFindData: one word found by the hint search, with the way back to the word the search
// started from. GetPoint: how many letters of a word already stand where the end word has them.
// Knows nothing of the word list or of the board.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace rungle {

struct WordFindData {
    std::string word;
    /// GetPoint(word, end word): letters already in place, 0 to 4 for the game's words.
    int32_t point = 0;
    /// Where this node sits in the search's list of found nodes.
    int32_t index = 0;
    /// The node it was reached from; -1 for the start word.
    int32_t dadIndex = -1;
    /// The letter position changed to reach it; 0 for the start word.
    int32_t position = 0;

    WordFindData(std::string w, int32_t p, int32_t i, int32_t dI, int32_t pos)
        : word(std::move(w)), point(p), index(i), dadIndex(dI), position(pos) {}
};

/// -1 when the lengths differ; otherwise the number of positions holding the same character,
/// compared exactly (case matters). Two empty words give 0. GetPoint("cold", "cord") is 3.
inline int32_t GetPoint(const std::string& w, const std::string& w2) {
    if (w.size() != w2.size()) return -1;
    int32_t same = 0;
    for (std::size_t i = 0; i < w.size(); ++i) same += w[i] == w2[i];
    return same;
}

}  // namespace rungle
