#pragma once
// GameMode: the game's modes. Keys and asset names embed a mode by name ("Rungle"), a few keys by
// number (0). Knows nothing of levels or the store.
#include <string>

namespace rungle {

enum class GameMode : int { Rungle = 0, ComingSoon = 1 };

/// "Rungle", "ComingSoon"; the number in decimal for a value outside the enumeration, so a bad
/// mode still makes a distinct key instead of colliding with a real one.
inline std::string GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Rungle: return "Rungle";
        case GameMode::ComingSoon: return "ComingSoon";
    }
    return std::to_string(static_cast<int>(mode));
}

inline int GameModeNumber(GameMode mode) { return static_cast<int>(mode); }

}  // namespace rungle
