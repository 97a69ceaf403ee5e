#pragma once
// LadderReview: a level's ladder looked back on — the player's chain and a mark for each of its
// rungs, one shortest chain (ordinary words preferred, as hints choose them), how many moves the
// best takes and how many different shortest chains there are. Made when a level is won or
// skipped, shown by the win screen and the skip panel, and turned into the shared result card.
// Knows nothing of screens.
#include <cstdint>
#include <string>
#include <vector>

#include "presentation/ResultCard.h"

namespace rungle {

class HintSearch;
class ShortestLadders;

struct LadderReview {
    /// The level looked back on; -1 when none.
    int level = -1;
    /// The player's chain, start word first; the end word last when won.
    std::vector<std::string> playerChain;
    /// One per rung of playerChain after the start word.
    std::vector<RungMark> marks;
    /// One shortest chain, start word first and end word last; empty when none exists.
    std::vector<std::string> bestChain;
    /// Moves of the shortest chain; -1 when the end cannot be reached.
    int bestMoves = -1;
    /// Different shortest chains, saturated (see ShortestLadders).
    uint64_t shortestCount = 0;
    /// The first rung off every shortest chain (1 = the first word after the start); 0 when the
    /// chain never left them.
    int leftAt = 0;
    /// True when the chain reached the end word.
    bool won = false;

    /// Shown counts stop here: "1,000+" past it.
    static constexpr uint64_t kShownCountMax = 1000;

    /// Looks back on `rungs` (the player's words after `start`, in order; `hinted` flags the ones
    /// a hint played) on the way from `start` to `end`.
    static LadderReview Make(const HintSearch& search, ShortestLadders& ladders, const std::string& start,
                             const std::string& end, const std::vector<std::string>& rungs,
                             const std::vector<bool>& hinted);

    /// Moves made: the rungs after the start word.
    int Moves() const { return playerChain.empty() ? 0 : int(playerChain.size()) - 1; }
    /// The card to share, titled "Level N".
    ResultCard Card(const std::string& link) const;
    /// "1 shortest ladder", "12 shortest ladders", "1,000+ shortest ladders".
    std::string CountText() const;
    /// A count with thousands separated by commas, "1,000+" past kShownCountMax.
    static std::string CountNumber(uint64_t count);
};

}  // namespace rungle
