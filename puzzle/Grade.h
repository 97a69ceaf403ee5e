#pragma once
// Grade: how a win's moves compare with the level's best chain, and the one place a number is read
// as a grade. Grades index the per-grade tables (coins, titles, medals), so they stay 0, 1 and 2.
// Knows nothing of what a grade pays or shows.

namespace rungle {

enum class Grade : int {
    Best = 0,  ///< at most the best chain's moves
    Near = 1,  ///< one or two over
    Far = 2,   ///< three or more over
};

/// Grades there are: the length of every per-grade table.
inline constexpr int GRADE_COUNT = 3;

/// The grade of `moves` against `best`.
constexpr Grade GradeOf(int moves, int best) {
    if (moves <= best) return Grade::Best;
    return moves <= best + 2 ? Grade::Near : Grade::Far;
}

/// A grade kept or passed as a number: anything outside 0-2 counts as Far (the least paid).
constexpr Grade GradeFrom(int value) { return value >= 0 && value < GRADE_COUNT ? Grade(value) : Grade::Far; }

/// The grade as an index into a per-grade table.
constexpr int GradeIndex(Grade grade) { return int(grade); }

}  // namespace rungle
