#pragma once
// SdlAudio: the desktop's sound card through SDL2 — one mono float stream at the mixer's rate,
// filled from SDL's audio thread by AudioMixer::Mix. SdlHaptics (SdlHaptics.h) is its sibling for
// controller rumble. Open either after SDL_Init with the matching subsystem. Knows nothing of
// the game.
#include <memory>

#include "platform/audio/AudioDevice.h"

namespace rungle {

class SdlAudio : public AudioDevice {
public:
    /// Opens the default output device; null (with a log line) when there is none — the game
    /// then runs silent.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;
    bool realtime() const override { return true; }

private:
    explicit SdlAudio(unsigned deviceId) : device_(deviceId) {}
    unsigned device_;
};

}  // namespace rungle
