#pragma once
// ShortestLadders: between a start word and an end word, how many moves the shortest chain takes,
// how many different shortest chains there are, and where a player's chain left all of them.
// Knows nothing of hints, levels or the board.
//
// One breadth-first pass from the end word gives every word's distance to it. A chain of the
// shortest length must bring the end one move nearer at every step, so the shortest chains are
// the paths from the start word down those steps; they are counted layer by layer from the start.
// A player's rung i (the start word being rung 0) is on a shortest chain exactly when every rung
// up to it stands best - j moves from the end.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/ResultCard.h"
#include "puzzle/WordGraph.h"

namespace rungle {

class ShortestLadders {
public:
    /// Counts saturate here: the game's levels stay far below it.
    static constexpr uint64_t kCountMax = UINT64_MAX;

    explicit ShortestLadders(const WordGraph& graph);

    /// Measures from `start` to `end` (exact, lower case). False, with Best() -1 and Count() 0,
    /// when either is not in the graph or the end cannot be reached. About 30 us on the game's list.
    bool Measure(std::string_view start, std::string_view end);

    /// Moves of the shortest chain; -1 when not measured or unreachable.
    int Best() const { return best_; }
    /// Different shortest chains; saturates at kCountMax.
    uint64_t Count() const { return count_; }
    /// Moves from `word` to the end word; -1 when it is not in the graph or cannot reach it.
    int ToEnd(std::string_view word) const;

    /// One mark per rung of `rungs` (the words after the start word, in order): Hint where
    /// `hinted` says so, else Best while the chain is still on a shortest chain, Detour after.
    /// A rung missing from `hinted` is not a hint.
    std::vector<RungMark> Marks(const std::vector<std::string>& rungs, const std::vector<bool>& hinted) const;
    /// The first rung (1 for the first word after the start) off every shortest chain; 0 when the
    /// chain has not left them.
    int LeftAt(const std::vector<std::string>& rungs) const;

private:
    void DistancesToEnd(int32_t end);
    void CountFrom(int32_t start);

    const WordGraph& graph_;
    /// Per word: moves to the end word, -1 unreached.
    std::vector<int16_t> toEnd_;
    /// Per word: shortest chains from the start reaching it (only words on a shortest chain).
    std::vector<uint64_t> paths_;
    std::vector<int32_t> queue_;
    std::vector<int32_t> layer_, next_, touched_;
    int best_ = -1;
    uint64_t count_ = 0;
};

}  // namespace rungle
