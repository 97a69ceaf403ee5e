#include "platform/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace rungle {
namespace {

AudioTicker*& CurrentTicker() {
    static AudioTicker* ticker = nullptr;
    return ticker;
}

}  // namespace

AudioPlayer::AudioPlayer() : id_(AudioMixer::Get().NewPlayerId()) {}

AudioPlayer::AudioPlayer(const AudioPlayer& other)
    : ComponentOf<AudioPlayer>(other), clip(other.clip), loop(other.loop), id_(AudioMixer::Get().NewPlayerId()),
      volume_(other.volume_) {}

AudioPlayer::~AudioPlayer() { AudioMixer::Get().StopPlayer(id_); }

void AudioPlayer::Awake() {
    AudioTicker::Ensure();
    AudioMixer::Get().SetPlayerVolume(id_, volume_);
}

void AudioPlayer::OnDestroy() { AudioMixer::Get().StopPlayer(id_); }

void AudioPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioMixer::Get().SetPlayerVolume(id_, volume_);
}

void AudioPlayer::Play() {
    AudioTicker::Ensure();
    auto& mixer = AudioMixer::Get();
    mixer.SetPlayerVolume(id_, volume_);
    if (voice_) mixer.Stop(voice_);
    // A pause covers the one-shots too; Play lets them go on again.
    if (paused_) mixer.SetPlayerPaused(id_, false);
    paused_ = false;
    voice_ = mixer.Start(id_, clip, 1, loop, pendingTimeSec_, false);
    pendingTimeSec_ = 0;
}

void AudioPlayer::PlayOneShot(const ClipRef& oneShot, float volumeScale) {
    AudioTicker::Ensure();
    auto& mixer = AudioMixer::Get();
    mixer.SetPlayerVolume(id_, volume_);
    std::erase_if(oneShots_, [&mixer](VoiceId v) { return !mixer.IsActive(v); });
    if (VoiceId v = mixer.Start(id_, oneShot, volumeScale, false, 0, true)) oneShots_.push_back(v);
}

void AudioPlayer::Pause() {
    if (!isPlaying()) return;
    AudioMixer::Get().SetPlayerPaused(id_, true);
    paused_ = true;
}

void AudioPlayer::UnPause() {
    if (!paused_) return;
    AudioMixer::Get().SetPlayerPaused(id_, false);
    paused_ = false;
}

void AudioPlayer::Stop() {
    AudioMixer::Get().StopPlayer(id_);
    voice_ = 0;
    oneShots_.clear();
    paused_ = false;
}

bool AudioPlayer::isPlaying() const {
    if (paused_) return false;
    auto& mixer = AudioMixer::Get();
    if (voice_ && mixer.IsActive(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&mixer](VoiceId v) { return mixer.IsActive(v); });
}

float AudioPlayer::time() const {
    return voice_ && AudioMixer::Get().IsActive(voice_) ? AudioMixer::Get().PositionSec(voice_) : pendingTimeSec_;
}

void AudioPlayer::SetTime(float sec) {
    if (voice_ && AudioMixer::Get().IsActive(voice_)) AudioMixer::Get().SetPositionSec(voice_, sec);
    else pendingTimeSec_ = std::max(0.0f, sec);
}

void AudioPlayer::Describe(nlohmann::json& out) const {
    out["clip"] = clip ? clip->name : "";
    out["volume"] = std::round(volume_ * 1000) / 1000;
    out["playing"] = isPlaying();
}

void AudioTicker::Ensure() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine || CurrentTicker()) return;
    GameObject& object = engine->persistentScene().AddObject("AudioTicker");
    CurrentTicker() = &object.AddComponent<AudioTicker>();
}

AudioTicker::~AudioTicker() {
    if (CurrentTicker() == this) CurrentTicker() = nullptr;
}

void AudioTicker::Update() {
    if (CurrentTicker() == this) AudioMixer::Get().AdvanceVirtual(Time::unscaledDeltaTime());
}

}  // namespace rungle
