#pragma once
// WordGraph: the word list as a graph for the hint search. Every word gets an integer id, and its
// neighbours — the words of the list one letter apart — are listed once, up front, in the order a
// search tries them: by the position changed, then by the new letter from a to z. Knows nothing of
// end words, points or which words are common.
//
// Only words that a search can ever form enter the graph: words equal to their own lower case
// (a search forms lower-case words only). Edges follow how a search forms a word: v is a
// neighbour of u at position p when both have the same length, differ only at p, and v has a
// letter a..z there.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rungle {

class WordGraph {
public:
    static constexpr int32_t kNone = -1;

    /// Builds the graph; duplicates are kept once, in first-seen order. About 10 ms for the
    /// game's 3,165 words.
    explicit WordGraph(const std::vector<std::string>& words);

    /// The id of a word, or kNone when it is not in the graph. Exact: no case folding.
    int32_t Id(std::string_view word) const;
    const std::string& Word(int32_t id) const { return words_[size_t(id)]; }
    int32_t Size() const { return int32_t(words_.size()); }

    /// Neighbours of `id` reached by changing letter `position`, in alphabetical order of the
    /// new letter. Empty for a position past the word's end.
    std::span<const int32_t> Neighbours(int32_t id, int position) const;
    /// Every neighbour of `id`, all positions, in search order.
    std::span<const int32_t> AllNeighbours(int32_t id) const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<std::string> words_;
    std::unordered_map<std::string, int32_t, Hash, std::equal_to<>> ids_;
    /// For word id: its first entry in positionBegin_; the word has length + 1 entries there.
    std::vector<uint32_t> firstPosition_;
    /// Offsets into edges_: position p of a word spans [positionBegin_[k + p], positionBegin_[k + p + 1]).
    std::vector<uint32_t> positionBegin_;
    std::vector<int32_t> edges_;
};

}  // namespace rungle
