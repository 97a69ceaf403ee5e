#pragma once
// AudioDevice: where the mixer's output goes. A real-time device (the desktop's sound card) pulls
// mixed frames from its own thread; a virtual one (the headless driver, tests) is fed once a
// frame by the engine with the frame's real time, so voices end and positions advance on the
// virtual clock. Devices also hear of every start, for recording. Knows nothing of the game.
#include <string>

namespace rungle {

/// One voice started on the mixer: what, when (real seconds since start) and how loud.
struct PlayEvent {
    std::string clip;
    double realSec = 0;
    float volume = 1;     ///< the voice's own volume times its player's volume at the start
    bool oneShot = false;
    bool loop = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// True when the device pulls frames itself (AudioMixer::Mix from its own thread).
    virtual bool realtime() const = 0;
    /// Called on the main thread when a voice starts.
    virtual void OnPlay(const PlayEvent& event) { (void)event; }
    /// Called on the main thread with the frames a virtual device was fed (mono, -1..1).
    virtual void OnMixed(const float* frames, int count) { (void)frames; (void)count; }
};

}  // namespace rungle
