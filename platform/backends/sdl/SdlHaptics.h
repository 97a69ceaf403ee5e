#pragma once
// SdlHaptics: haptic patterns on the desktop — a rumble of every attached game controller that
// can rumble, when the options ask for it; nothing otherwise. Needs SDL_INIT_GAMECONTROLLER.
// Knows nothing of the game.
#include "platform/Haptics.h"

namespace rungle {

class SdlHaptics : public HapticsDevice {
public:
    void Play(HapticPattern pattern, const HapticOptions& options) override;
};

}  // namespace rungle
