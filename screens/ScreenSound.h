#pragma once
// ScreenSound: the sounds, music fades and audio switches that the screens and the level flow
// ask for, gathered in one place in front of the sound manager. Safe to call with no sound
// manager in the scene. Knows nothing of screens.
#include "presentation/SFX.h"

namespace rungle {

/// The audio switches: sound effects, music, vibration (the numbers are the stored types).
enum class AudioSwitch : int { Sound = 0, Music = 1, Vibration = 2 };

class ScreenSound {
public:
    static void Click();
    /// The reward sound as the coins set off.
    static void CoinReward();
    /// One coin landing in the counter.
    static void SingleCoin();
    /// The win jingle at 0.8 with the win effect at 1.
    static void PlayWin();
    /// Moves the music volume to `volume` (0..1) over `sec` seconds.
    static void FadeMusic(float volume, float sec);
    static void PauseSFX();
    static void ResumeSFX();
    /// Whether the switch is on; "SoundOn", "Music" and "Vibration" hold 1 for on (default on).
    static bool IsActivating(AudioSwitch type);
    /// Stores the switch.
    static void SetActivating(AudioSwitch type, bool active);
};

}  // namespace rungle
