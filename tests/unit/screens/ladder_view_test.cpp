// The ladder block's rows and lines: a chain longer than the rows keeps its two ends, and the
// lines say where the chain left the shortest routes.
#include <gtest/gtest.h>

#include "screens/LadderView.h"

namespace rungle {
namespace {

TEST(LadderView, ALongChainKeepsItsEndsAroundAnEllipsis) {
    struct Case {
        int words, rows;
        std::vector<int> shown;  // -1 the "…" row, -2 an empty row
    };
    const Case cases[] = {
        {3, 5, {0, 1, 2, -2, -2}},
        {5, 5, {0, 1, 2, 3, 4}},
        {6, 5, {0, 1, -1, 4, 5}},
        {20, 11, {0, 1, 2, 3, 4, -1, 15, 16, 17, 18, 19}},
        {4, 2, {0, 1}},
        {0, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(LadderView::RowsFor(c.words, c.rows), c.shown) << c.words << " in " << c.rows;
}

TEST(LadderView, LinesSayHowTheChainWent) {
    LadderReview review;
    review.bestMoves = 3;
    review.shortestCount = 12;
    review.playerChain = {"mist", "mitt", "mite", "bite"};
    review.won = true;
    EXPECT_EQ(LadderView::SummaryLine(review), "Best 3 moves \u00B7 12 shortest ladders");
    EXPECT_EQ(LadderView::RouteLine(review), "You stayed on a shortest route all the way");
    review.leftAt = 2;
    EXPECT_EQ(LadderView::RouteLine(review), "You left every shortest route at move 2");
    review.won = false;
    review.leftAt = 0;
    review.playerChain = {"mist"};
    EXPECT_EQ(LadderView::RouteLine(review), "Skipped before the first move");
    review.bestMoves = 1;
    review.shortestCount = 1;
    EXPECT_EQ(LadderView::SummaryLine(review), "Best 1 move \u00B7 1 shortest ladder");
    review.bestMoves = -1;
    EXPECT_EQ(LadderView::SummaryLine(review), "No chain reaches the end word");
}

}  // namespace
}  // namespace rungle
