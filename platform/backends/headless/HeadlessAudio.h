#pragma once
// HeadlessAudio: the driver's silent sound card. It is fed the mixed frames of each virtual frame
// (so clips end and positions advance on the virtual clock) and writes one log line per sound
// started — "audio: play sounds/click at 1.250 s, volume 1.00" — so scripts can check sounds
// with expect-log. Also keeps the loudest sample it was fed. HeadlessHaptics does the same for
// haptic patterns ("haptics: success"). Knows nothing of the game.
#include "platform/Haptics.h"
#include "platform/audio/AudioDevice.h"

namespace rungle {

class HeadlessAudio : public AudioDevice {
public:
    bool realtime() const override { return false; }
    void OnPlay(const PlayEvent& event) override;
    void OnMixed(const float* frames, int count) override;
    /// The largest absolute sample fed so far, 0..1.
    float peak() const { return peak_; }

private:
    float peak_ = 0;
};

class HeadlessHaptics : public HapticsDevice {
public:
    void Play(HapticPattern pattern, const HapticOptions& options) override;
};

}  // namespace rungle
