#pragma once
// MovesChart: how many wins took the best number of moves, one over, two over, or three and more,
// for the statistics screen's bar chart. Kept in the preference store under keys of its own, one
// set per kind of play ("MovesOverBest_" + column + "_" + owner: the numbered levels' owner is
// their mode's name, the daily ladder's "Daily"), so no older file changes its format. Counts
// wins from the version that brought it on. Knows nothing of levels or grading.
#include <array>
#include <string>

namespace rungle {

class MovesChart {
public:
    static constexpr int COLUMNS = 4;
    /// The daily ladder's owner name.
    static constexpr const char* DAILY = "Daily";

    /// Counts a win `overBest` moves over the best (0 or less: the first column, 3 or more: the
    /// last). Call inside the win's store transaction.
    static void Add(const std::string& owner, int overBest);
    /// Wins per column: 0, +1, +2, 3+.
    static std::array<int, COLUMNS> Get(const std::string& owner);
    static std::string Key(const std::string& owner, int column);
};

}  // namespace rungle
