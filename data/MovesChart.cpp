/*
 * Keeps one integer counter per column and owner in the preference store, reading each as 0 until
 * its first win.
 */
#include "data/MovesChart.h"

#include <algorithm>

#include "platform/Prefs.h"

namespace rungle {

std::string MovesChart::Key(const std::string& owner, int column) {
    return "MovesOverBest_" + std::to_string(column) + "_" + owner;
}

void MovesChart::Add(const std::string& owner, int overBest) {
    const std::string key = Key(owner, std::clamp(overBest, 0, COLUMNS - 1));
    Prefs::SetInt(key, Prefs::GetInt(key, 0) + 1);
}

std::array<int, MovesChart::COLUMNS> MovesChart::Get(const std::string& owner) {
    std::array<int, COLUMNS> counts{};
    // A negative stored count is shown as 0, so the chart never receives a bar below zero.
    for (int i = 0; i < COLUMNS; ++i) counts[size_t(i)] = std::max(0, Prefs::GetInt(Key(owner, i), 0));
    return counts;
}

}  // namespace rungle
