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

/// Players waiting for a clip that has not arrived.
std::vector<AudioPlayer*>& Waiting() {
    // The list holds plain pointers and owns nothing, so a player must leave it through SetWaiting
    // before it is gone.
    static std::vector<AudioPlayer*> waiting;
    return waiting;
}

}  // namespace

// Registered once, before main: the list outlives every engine.
const bool AudioPlayer::kListensForArrivals = [] {
    AudioClips::OnArrived().Add(&AudioPlayer::ClipArrived);
    return true;
}();

AudioPlayer::AudioPlayer() : id_(AudioMixer::Get().NewPlayerId()) {}

// The new id keeps the copy's stops and pauses away from the original's voices. The voice, pending
// time, pause and waiting state are not copied and start at their defaults.
AudioPlayer::AudioPlayer(const AudioPlayer& other)
    : ComponentOf<AudioPlayer>(other), clip(other.clip), loop(other.loop), id_(AudioMixer::Get().NewPlayerId()),
      volume_(other.volume_) {}

AudioPlayer::~AudioPlayer() {
    SetWaiting(false);
    AudioMixer::Get().StopPlayer(id_);
}

void AudioPlayer::Awake() {
    AudioTicker::Ensure();
    // A copied player has its volume only in volume_ until this passes it to the mixer under the
    // new id.
    AudioMixer::Get().SetPlayerVolume(id_, volume_);
}

void AudioPlayer::OnDestroy() {
    SetWaiting(false);
    AudioMixer::Get().StopPlayer(id_);
}

void AudioPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioMixer::Get().SetPlayerVolume(id_, volume_);
}

void AudioPlayer::Play() {
    AudioTicker::Ensure();
    auto& mixer = AudioMixer::Get();
    mixer.SetPlayerVolume(id_, volume_);
    // Only the clip's own voice is stopped; one-shots under the same id play on.
    if (voice_) mixer.Stop(voice_);
    voice_ = 0;
    // A pause covers the one-shots too; Play lets them go on again.
    if (paused_) mixer.SetPlayerPaused(id_, false);
    paused_ = false;
    clip = AudioClips::Current(clip);  // a stand-in whose clip has arrived since it was given
    // A null clip does not wait: it goes on to StartClip, where the mixer returns 0 and nothing
    // sounds.
    SetWaiting(clip && clip->missing);
    if (!waiting_) StartClip();
}

void AudioPlayer::StartClip() {
    auto& mixer = AudioMixer::Get();
    mixer.SetPlayerVolume(id_, volume_);
    // The voice's own volume is 1 because the mixer multiplies in the player's volume; passing
    // volume_ here would apply it twice, 0.5 sounding as 0.25.
    voice_ = mixer.Start(id_, clip, 1, loop, pendingTimeSec_, false);
    pendingTimeSec_ = 0;
}

void AudioPlayer::SetWaiting(bool waiting) {
    // A player is on the list exactly once while waiting_ is true; this check stops a second Play
    // from adding it again.
    if (waiting_ == waiting) return;
    waiting_ = waiting;
    auto& list = Waiting();
    if (waiting) list.push_back(this);
    else std::erase(list, this);
}

void AudioPlayer::ClipArrived(const ClipRef& arrived) {
    // A copy: starting a clip takes its player off the list.
    std::vector<AudioPlayer*> waiting = Waiting();
    for (AudioPlayer* player : waiting) {
        if (!player->waiting_ || !player->clip || player->clip->name != arrived->name) continue;
        player->clip = arrived;
        if (player->paused_) continue;  // UnPause starts it
        player->SetWaiting(false);
        player->StartClip();
    }
}

void AudioPlayer::PlayOneShot(const ClipRef& oneShot, float volumeScale) {
    AudioTicker::Ensure();
    auto& mixer = AudioMixer::Get();
    mixer.SetPlayerVolume(id_, volume_);
    // Ids of one-shots that have ended are dropped here, so the list does not grow with every
    // sound fired.
    std::erase_if(oneShots_, [&mixer](VoiceId v) { return !mixer.IsActive(v); });
    if (VoiceId v = mixer.Start(id_, AudioClips::Current(oneShot), volumeScale, false, 0, true)) oneShots_.push_back(v);
}

void AudioPlayer::Pause() {
    if (!isPlaying()) return;
    // A player that is only waiting has no clip voice to pause; the flag set below is what holds
    // back its start.
    AudioMixer::Get().SetPlayerPaused(id_, true);
    paused_ = true;
}

void AudioPlayer::UnPause() {
    if (!paused_) return;
    AudioMixer::Get().SetPlayerPaused(id_, false);
    paused_ = false;
    clip = AudioClips::Current(clip);
    if (waiting_ && clip && !clip->missing) {
        // The clip arrived while the player was paused.
        SetWaiting(false);
        StartClip();
    }
}

void AudioPlayer::Stop() {
    // A time set before Play is left in pendingTimeSec_, so it still applies to the next Play.
    AudioMixer::Get().StopPlayer(id_);
    SetWaiting(false);
    voice_ = 0;
    oneShots_.clear();
    paused_ = false;
}

bool AudioPlayer::isPlaying() const {
    if (paused_) return false;
    if (waiting_) return true;
    auto& mixer = AudioMixer::Get();
    if (voice_ && mixer.IsActive(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&mixer](VoiceId v) { return mixer.IsActive(v); });
}

float AudioPlayer::time() const {
    // A paused voice is still active and reports where it stopped; once the voice has ended, the
    // pending time is returned instead.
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
    if (waiting_) out["waitingForClip"] = true;
}

void AudioTicker::Ensure() {
    Engine* engine = Engine::CurrentOrNull();
    // Without an engine nothing is made, which is why Play and PlayOneShot call this again and not
    // just Awake.
    if (!engine || CurrentTicker()) return;
    GameObject& object = engine->persistentScene().AddObject("AudioTicker");
    CurrentTicker() = &object.AddComponent<AudioTicker>();
}

AudioTicker::~AudioTicker() {
    // Clearing the pointer lets Ensure make a new ticker for the next engine.
    if (CurrentTicker() == this) CurrentTicker() = nullptr;
}

void AudioTicker::Update() {
    // A second ticker stays idle; otherwise virtual time would advance twice a frame.
    if (CurrentTicker() != this) return;
    // Decoding first: the frames mixed next may be the ones this slice decodes.
    AudioClips::DecodeSlice();
    AudioMixer::Get().AdvanceVirtual(Time::unscaledDeltaTime());
}

}  // namespace rungle
