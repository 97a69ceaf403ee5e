#pragma once
// WORD_LENGTH: the letters of every word the game plays, its levels' words and the board's rows.

namespace rungle {

inline constexpr int WORD_LENGTH = 4;

}  // namespace rungle
