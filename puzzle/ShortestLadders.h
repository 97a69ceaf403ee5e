#pragma once
// ShortestLadders: between a start word and an end word, how many moves the shortest chain takes,
// how many different shortest chains there are, and where a player's chain left all of them.
// Knows nothing of hints, levels or the board.
//
// A breadth-first search from both ends, a whole layer at a time and the smaller side first,
// counting on each side the shortest paths into every word it reaches. When a layer of one side
// meets the other side, the best is the sum of both depths, and every shortest chain crosses that
// layer exactly once: the chains are the sum, over the words where the two sides meet, of the
// paths from the start times the paths to the end. Walking each side back from the meeting words
// marks every word on some shortest chain. A player's rung i (the start word being rung 0) is on
// a shortest chain while it is such a word at i moves from the start, and every rung before it was.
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
    /// when either is not in the graph or the end cannot be reached.
    bool Measure(std::string_view start, std::string_view end);

    /// Moves of the shortest chain; -1 when not measured or unreachable.
    int Best() const { return best_; }
    /// Different shortest chains; saturates at kCountMax.
    uint64_t Count() const { return count_; }

    /// One mark per rung of `rungs` (the words after the start word, in order): Hint where
    /// `hinted` says so, else Best while the chain is still on a shortest chain, Detour after.
    /// A rung missing from `hinted` is not a hint.
    std::vector<RungMark> Marks(const std::vector<std::string>& rungs, const std::vector<bool>& hinted) const;
    /// The first rung (1 for the first word after the start) off every shortest chain; 0 when the
    /// chain has not left them.
    int LeftAt(const std::vector<std::string>& rungs) const;

private:
    /// One end's search: per word its moves from that end (-1 unreached) and the shortest paths
    /// from that end into it; the words reached, layer by layer.
    struct Side {
        std::vector<int16_t> depth;
        std::vector<uint64_t> paths;
        std::vector<int32_t> reached;
        /// reached[layerBegin[k]] is the first word of layer k; one more entry ends the last.
        std::vector<size_t> layerBegin;
        int Depth() const { return int(layerBegin.size()) - 2; }
    };
    void Reset();
    static void Begin(Side& side, int32_t word);
    /// Adds the next layer to `side`; false when it found nothing new.
    bool Grow(Side& side);
    /// Marks the words of `side`'s inner layers that lead into a marked word of the layer past them.
    void MarkBack(const Side& side, int fromLayer);
    /// True when `word` is on a shortest chain at `moves` from the start.
    bool OnRoute(std::string_view word, int moves) const;

    const WordGraph& graph_;
    Side fromStart_, fromEnd_;
    /// Per word: on some shortest chain.
    std::vector<uint8_t> onRoute_;
    int best_ = -1;
    uint64_t count_ = 0;
};

}  // namespace rungle
