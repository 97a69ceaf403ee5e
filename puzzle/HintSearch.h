#pragma once
// HintSearch: finds the shortest chain of one-letter steps from a word to an end word over the
// word list, the chain a hint plays from. Built once from the word list and the two lists of
// ordinary words; answers each search on the calling thread in microseconds. Knows nothing of
// the board, the hint price or the frame loop.
//
// The search is breadth-first, first in, first out. The start word's neighbours (all positions)
// are discovered first and ordered by point ascending (GetPoint against the end word: the words
// with the fewest letters in place first). Then each taken word tries every position except the
// one changed to reach it, and its new neighbours, ordered by point ascending, join the end of
// the queue. Neighbours with equal point go common-easy words first, then common words, then the
// rest, each class in the order found, so hints prefer ordinary words.
//
// The puzzle controller waits one frame after the first expansion before the rest of the search;
// the result does not depend on when the frame passes, so Find runs the whole search at once and
// the controller's FindPath yields one frame around it.
//
// Find gives the chain that search gives without walking its whole queue: it searches from both
// ends until they meet and puts only the words of shortest chains in that queue order (see Run
// in the source).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "puzzle/WordGraph.h"

namespace rungle {

/// How a hint ranks neighbours with equal point: the lower class first, so hints prefer
/// ordinary words. The values order the search's keys, so they stay 0, 1 and 2.
enum class TieClass : uint8_t {
    CommonEasy = 0,  ///< in the common-easy list
    Common = 1,      ///< in the common list only
    Other = 2,       ///< any other word
};

class HintSearch {
public:
    /// `words`: the words a step may use. `common`, `commonEasy`: the ordinary words, preferred
    /// among neighbours with equal point (common-easy before common). Builds in about 2 ms.
    HintSearch(const std::vector<std::string>& words, const std::vector<std::string>& common,
               const std::vector<std::string>& commonEasy);
    ~HintSearch();
    HintSearch(const HintSearch&) = delete;
    HintSearch& operator=(const HintSearch&) = delete;

    /// The chain from word1 to word2, end word first and word1 last (n moves give n + 1
    /// entries); empty when word2 cannot be reached. word1 need not be in the list and may hold
    /// capitals (its neighbours are formed in lower case); word2 is compared exactly, so a word2
    /// with capitals is never reached. Searching a word from itself gives {w, w} when w is in
    /// the list. A few microseconds; an end word in another part of the list is known unreachable at
    /// once.
    /// One search at a time: the searches share the buffers made with the index.
    std::vector<std::string> Find(const std::string& word1, const std::string& word2) const;
    /// The same into `chain`, which is emptied first: with room for the chain already there,
    /// a search allocates nothing (the game's words are short enough to sit inside a string).
    void FindInto(const std::string& word1, const std::string& word2, std::vector<std::string>& chain) const;

    const WordGraph& Graph() const { return *graph_; }

private:
    struct Memory;
    class Run;

    std::unique_ptr<WordGraph> graph_;
    /// Per word id.
    std::vector<TieClass> tieClass_;
    /// The working memory every search reuses.
    std::unique_ptr<Memory> memory_;
};

/// The same search written plainly, step by step, over strings and a set of words:
/// for checking HintSearch and for comparing its speed. Same order of neighbours, same chains.
std::vector<std::string> StraightforwardFindPath(const std::string& word1, const std::string& word2,
                                                 const std::unordered_set<std::string>& words,
                                                 const std::unordered_set<std::string>& common,
                                                 const std::unordered_set<std::string>& commonEasy);

}  // namespace rungle
