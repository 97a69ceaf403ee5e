#pragma once
// AudioType: which of the player's audio switches an operation means. Shared by the sound manager
// and the settings screen. Knows nothing of storage.
namespace rungle {

enum class AudioType : int { Sound = 0, Music = 1, Vibration = 2 };

}  // namespace rungle
