#pragma once
// AudioMixer: our own mixer over one mono output stream at 22,050 frames per second. Players
// start voices on it (a clip, a volume, looping or not, from a position); the device pulls the
// sum of all voices, each resampled from its clip's rate and scaled by its own volume and its
// player's volume, clipped to -1..1. A voice that reaches frames its clip has not decoded yet
// waits there in silence until they are (see AudioClip: decoding in slices). Calls come from the main thread; Mix may come from the
// device's thread, so the voice table sits behind one lock held only for a few microseconds.
// Recent starts are kept in `played()` (cleared on engine shutdown) so tests can assert sounds.
// Knows nothing of scene objects.
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace rungle {

using VoiceId = std::uint64_t;  ///< 0: none
using PlayerId = std::uint32_t;

class AudioMixer {
public:
    static constexpr int kOutputRate = 22050;
    /// Starts kept in played(); the older half is dropped when it fills.
    static constexpr size_t kPlayedKept = 4096;

    /// The one mixer of the process.
    static AudioMixer& Get();

    /// Takes the device; null means none (voices still advance on the engine's frames).
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* device() const { return device_.get(); }

    /// Starts a voice; 0 when the clip is null or empty (a missing clip's stand-in).
    VoiceId Start(PlayerId player, const ClipRef& clip, float volume, bool loop, float startSec, bool oneShot);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    void SetPaused(VoiceId voice, bool paused);
    /// True while the voice has frames left (paused voices too).
    bool IsActive(VoiceId voice) const;
    float PositionSec(VoiceId voice) const;
    void SetPositionSec(VoiceId voice, float sec);

    void SetPlayerVolume(PlayerId player, float volume);
    /// Stops, pauses or resumes every voice of a player (its clip and its one-shots).
    void StopPlayer(PlayerId player);
    void SetPlayerPaused(PlayerId player, bool paused);
    void StopAll();
    PlayerId NewPlayerId() { return ++nextPlayer_; }

    /// Writes `count` mixed frames; called by a real-time device from its thread.
    void Mix(float* out, int count);
    /// Feeds a virtual device (or none) the frames of `realDtSec`; does nothing for a real-time
    /// device. The engine's audio ticker calls it once a frame.
    void AdvanceVirtual(float realDtSec);

    const std::vector<PlayEvent>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    int activeVoices() const;

private:
    struct Voice {
        PlayerId player = 0;
        ClipRef clip;
        double pos = 0;  ///< in clip frames
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };
    AudioMixer() = default;
    float PlayerVolume(PlayerId player) const;

    mutable std::mutex mutex_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::unordered_map<PlayerId, float> playerVolume_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<PlayEvent> played_;
    std::vector<float> scratch_;
    double virtualDebtFrames_ = 0;
    VoiceId nextVoice_ = 0;
    PlayerId nextPlayer_ = 0;
};

}  // namespace rungle
