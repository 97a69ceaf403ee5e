/*
 * Gathers what the end of a level shows about the player's ladder. Make asks the hint search and
 * the ladder counter once, and Card and CountText then only format the stored fields. Make leaves
 * `level` at -1, so it has to be set before Card puts it in the title.
 */
#include "puzzle/LadderReview.h"

#include <algorithm>

#include "puzzle/HintSearch.h"
#include "puzzle/ShortestLadders.h"

namespace rungle {

LadderReview LadderReview::Make(const HintSearch& search, ShortestLadders& ladders, const std::string& start,
                                const std::string& end, const std::vector<std::string>& rungs,
                                const std::vector<bool>& hinted) {
    LadderReview review;
    review.playerChain.reserve(rungs.size() + 1);
    review.playerChain.push_back(start);
    review.playerChain.insert(review.playerChain.end(), rungs.begin(), rungs.end());
    review.won = !rungs.empty() && rungs.back() == end;
    // The same chain a first hint would follow, so the best shown is the one hints lead along.
    review.bestChain = search.Find(start, end);
    // Find gives the end word first; the review keeps the start word first, like playerChain.
    std::reverse(review.bestChain.begin(), review.bestChain.end());
    // When Measure fails, bestMoves stays -1 and shortestCount 0.
    if (ladders.Measure(start, end)) {
        review.bestMoves = ladders.Best();
        review.shortestCount = ladders.Count();
    }
    review.marks = ladders.Marks(rungs, hinted);
    review.leftAt = ladders.LeftAt(rungs);
    return review;
}

ResultCard LadderReview::Card(const std::string& link) const {
    ResultCard card;
    card.title = "Level " + std::to_string(level);
    card.moves = Moves();
    card.best = bestMoves;
    card.finished = won;
    card.marks = marks;
    card.link = link;
    return card;
}

std::string LadderReview::CountNumber(uint64_t count) {
    // For 1001 the inner call gets exactly 1000, which is not over the limit, so it recurses once.
    if (count > kShownCountMax) return CountNumber(kShownCountMax) + "+";
    std::string digits = std::to_string(count);
    // Right to left, so an inserted comma never shifts the places still to come.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(size_t(i), ",");
    return digits;
}

std::string LadderReview::CountText() const {
    return CountNumber(shortestCount) + (shortestCount == 1 ? " shortest ladder" : " shortest ladders");
}

}  // namespace rungle
