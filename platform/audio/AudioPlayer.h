#pragma once
// AudioPlayer: a sound source on a scene object — one clip it plays, pauses, resumes and stops
// (optionally looping, with a playback position), plus one-shots fired over it that overlap
// freely and share its volume. Stopping or pausing the player stops or pauses its one-shots too.
// Sound goes to the process's AudioMixer. Knows nothing of what the sounds mean.
//
// A clip that has not arrived (AudioClip's missing stand-in) cannot sound yet: Play on it makes
// the player wait for it, and it counts as playing meanwhile, so it can be paused (muted),
// resumed, stopped or given another clip like any playing one. When AudioClips::AssetArrived
// brings the clip, a player still waiting starts it from the beginning (or `time()`) at its
// volume then; a paused one starts it when it is resumed. One-shots of a missing clip are lost.
//
//   auto& music = object.AddComponent<AudioPlayer>();
//   music.clip = AudioClips::Load("sounds/theme");
//   music.loop = true;
//   music.SetVolume(0.9f);
//   music.Play();
//   sfx.PlayOneShot(AudioClips::Load("sounds/click"), 1);
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace rungle {

class AudioPlayer : public ComponentOf<AudioPlayer> {
public:
    AudioPlayer();
    /// A copy is a new source: same clip and settings, nothing playing.
    AudioPlayer(const AudioPlayer& other);
    ~AudioPlayer() override;

    /// The clip Play starts; setting it does not stop what plays.
    ClipRef clip;
    bool loop = false;

    /// 0..1; applies at once to the clip and the one-shots playing.
    float volume() const { return volume_; }
    void SetVolume(float volume);

    /// Starts the clip from its beginning (or `time()` when set while stopped); waits for a
    /// clip that has not arrived.
    void Play();
    /// Fires a clip once at `volumeScale` × the player's volume, over whatever plays.
    void PlayOneShot(const ClipRef& oneShot, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();
    /// True while the clip or a one-shot sounds, or Play waits for its clip; false while paused.
    bool isPlaying() const;
    /// True from Play on a clip that has not arrived until it starts, Stop or another Play.
    bool waitingForClip() const { return waiting_; }
    /// Seconds into the clip; settable while it plays, or before Play.
    float time() const;
    void SetTime(float sec);

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartClip();
    void SetWaiting(bool waiting);
    /// Starts the waiting players of a clip that has just arrived.
    static void ClipArrived(const ClipRef& arrived);
    static const bool kListensForArrivals;

    PlayerId id_;
    VoiceId voice_ = 0;
    float volume_ = 1;
    float pendingTimeSec_ = 0;
    bool paused_ = false;
    bool waiting_ = false;  ///< Play was asked for a clip that has not arrived
    std::vector<VoiceId> oneShots_;
};

/// Once a frame, from the persistent scene: decodes a slice of the clips still decoding, then
/// advances a virtual audio device. Made on first use.
class AudioTicker : public ComponentOf<AudioTicker> {
public:
    static void Ensure();
    ~AudioTicker() override;

protected:
    void Update() override;
};

}  // namespace rungle
