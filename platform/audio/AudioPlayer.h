#pragma once
// AudioPlayer: a sound source on a scene object — one clip it plays, pauses, resumes and stops
// (optionally looping, with a playback position), plus one-shots fired over it that overlap
// freely and share its volume. Stopping or pausing the player stops or pauses its one-shots too.
// Sound goes to the process's AudioMixer. Knows nothing of what the sounds mean.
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

    /// Starts the clip from its beginning (or `time()` when set while stopped).
    void Play();
    /// Fires a clip once at `volumeScale` × the player's volume, over whatever plays.
    void PlayOneShot(const ClipRef& oneShot, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();
    /// True while the clip or a one-shot sounds; false while paused.
    bool isPlaying() const;
    /// Seconds into the clip; settable while it plays, or before Play.
    float time() const;
    void SetTime(float sec);

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PlayerId id_;
    VoiceId voice_ = 0;
    float volume_ = 1;
    float pendingTimeSec_ = 0;
    bool paused_ = false;
    std::vector<VoiceId> oneShots_;
};

/// Advances a virtual audio device once a frame, from the persistent scene; made on first use.
class AudioTicker : public ComponentOf<AudioTicker> {
public:
    static void Ensure();
    ~AudioTicker() override;

protected:
    void Update() override;
};

}  // namespace rungle
