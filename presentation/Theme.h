#pragma once
// Theme: the game's looks, chosen remotely. Values are stored in preferences: keep them fixed.
namespace rungle {

enum class Theme : int { Normal = 0, Noel = 1 };

}  // namespace rungle
