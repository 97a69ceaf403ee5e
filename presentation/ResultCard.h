#pragma once
// ResultCard: the short text a player shares about a ladder — the game's name, which ladder (a
// level, or a day's ladder), the moves against the best, one mark per rung and the game's
// address. It names no word, so it gives nothing away to whoever reads it. Knows nothing of
// levels, the board or how the text leaves the game.
//
//   Rungle · Level 12
//   Solved in 7 moves, best 5
//   🟩🟩🟨💡🟨🟩🟩
//   https://rungle.example/store
#include <string>
#include <vector>

namespace rungle {

/// How one rung of a player's chain stands against the level's shortest chains.
enum class RungMark : char {
    Best = 'b',    ///< still on some shortest chain from the start word
    Detour = 'd',  ///< off every shortest chain: the move made the ladder longer
    Hint = 'h',    ///< the word came from a hint
};

struct ResultCard {
    /// What the card is about, after the game's name: "Level 12", "Daily ladder 24 Dec 2026".
    std::string title;
    /// Moves made so far; with `finished`, the moves of the win.
    int moves = 0;
    /// Moves of the shortest chain; below 0 when not known (the line then leaves it out).
    int best = -1;
    /// True once the end word is reached.
    bool finished = false;
    /// One per rung in order (the end word's rung last once finished).
    std::vector<RungMark> marks;
    /// The game's address; the build's store page. Left out when empty.
    std::string link;

    static constexpr const char* GAME_NAME = "Rungle";

    /// The card as shared: a line each for the title, the moves, the marks and the link.
    std::string Text() const;
    /// The marks alone, one emoji each: 🟩 best-route step, 🟨 detour, 💡 hint.
    static std::string MarkLine(const std::vector<RungMark>& marks);
    static const char* Emoji(RungMark mark);
};

}  // namespace rungle
