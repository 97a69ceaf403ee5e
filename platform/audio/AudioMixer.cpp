/*
 * Keeps a table of playing voices and sums them into mono blocks on request. Start puts a voice
 * into the table, the setters change it in place, and Mix moves its position forward and removes
 * it once a clip that doesn't loop runs out. One mutex guards the voices and player volumes,
 * because Mix may run on a device's thread. Without a real-time device, AdvanceVirtual turns
 * elapsed time into a frame count and calls Mix itself.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Time.h"

namespace rungle {
namespace {

// Initialising this constant runs the outer lambda once, which registers the shutdown handler; the
// value itself carries nothing.
const bool kAudioMixerResetOnShutdown = [] {
    // A restarted app starts in silence, with no record of the last run's sounds.
    Engine::OnShutdown().Add([] {
        AudioMixer::Get().StopAll();
        AudioMixer::Get().ClearPlayed();
    });
    return true;
}();

}  // namespace

AudioMixer& AudioMixer::Get() {
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::SetDevice(std::unique_ptr<AudioDevice> device) {
    std::unique_ptr<AudioDevice> old;
    {
        std::lock_guard lock(mutex_);
        old = std::move(device_);
        device_ = std::move(device);
    }
    // The old device (and its thread) goes outside the lock: closing it may wait for a Mix.
}

VoiceId AudioMixer::Start(PlayerId player, const ClipRef& clip, float volume, bool loop, float startSec, bool oneShot) {
    if (!clip || clip->samples.empty()) return 0;
    VoiceId id;
    float playerVolume;
    {
        std::lock_guard lock(mutex_);
        // Incremented before use, so the first id is 1 and 0 stays free to mean no voice.
        id = ++nextVoice_;
        // The check for empty samples above keeps size() - 1 from wrapping. A start past the end
        // lands on the last frame: 10 s into a 2 s clip at 22,050 Hz gives 44,099.
        double pos = std::clamp(double(startSec) * clip->sampleRate, 0.0, double(clip->samples.size() - 1));
        voices_[id] = Voice{player, clip, pos, volume, loop, false};
        playerVolume = PlayerVolume(player);
    }
    PlayEvent event{clip->name, Time::realtimeSinceStartup(), volume * playerVolume, oneShot, loop};
    // A long session keeps only the recent past: the record is for tests and the driver.
    if (played_.size() >= kPlayedKept) played_.erase(played_.begin(), played_.begin() + long(kPlayedKept / 2));
    played_.push_back(event);
    if (device_) device_->OnPlay(event);
    return id;
}

void AudioMixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void AudioMixer::SetPaused(VoiceId voice, bool paused) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

bool AudioMixer::IsActive(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return voices_.count(voice) != 0;
}

float AudioMixer::PositionSec(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : float(it->second.pos / it->second.clip->sampleRate);
}

void AudioMixer::SetPositionSec(VoiceId voice, float sec) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.pos = std::clamp(double(sec) * it->second.clip->sampleRate, 0.0, double(it->second.clip->samples.size() - 1));
}

void AudioMixer::SetPlayerVolume(PlayerId player, float volume) {
    std::lock_guard lock(mutex_);
    playerVolume_[player] = volume;
}

void AudioMixer::StopPlayer(PlayerId player) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [player](const auto& kv) { return kv.second.player == player; });
}

void AudioMixer::SetPlayerPaused(PlayerId player, bool paused) {
    std::lock_guard lock(mutex_);
    // Only voices already in the table change; one started afterwards begins unpaused.
    for (auto& [id, v] : voices_)
        if (v.player == player) v.paused = paused;
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

int AudioMixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    return int(voices_.size());
}

// Takes no lock: Start and Mix call it while holding mutex_, which is not recursive. A player
// whose volume was never set counts as 1.
float AudioMixer::PlayerVolume(PlayerId player) const {
    auto it = playerVolume_.find(player);
    return it == playerVolume_.end() ? 1.0f : it->second;
}

void AudioMixer::Mix(float* out, int count) {
    std::fill(out, out + count, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.paused) {
            ++it;
            continue;
        }
        const auto& s = v.clip->samples;
        const size_t ready = v.clip->readyFrames();  // below the whole length while the clip decodes
        // Clip frames per output frame: 2.0 for a 44,100 Hz clip, 0.5 for an 11,025 Hz one.
        const double step = double(v.clip->sampleRate) / kOutputRate;
        const float gain = std::clamp(v.volume, 0.0f, 1.0f) * std::clamp(PlayerVolume(v.player), 0.0f, 1.0f);
        bool ended = false;
        for (int i = 0; i < count; ++i) {
            if (v.pos >= double(s.size())) {
                if (!v.loop) {
                    ended = true;
                    break;
                }
                // Subtracting rather than zeroing keeps the fraction, so a loop doesn't drift:
                // 1000.25 in a 1000-frame clip becomes 0.25.
                v.pos -= double(s.size());
            }
            size_t a = size_t(v.pos);
            // Frames the decoder has not reached yet: the voice waits there, in silence.
            if (ready < s.size() && a + 1 >= ready) break;
            size_t b = a + 1 < s.size() ? a + 1 : (v.loop ? 0 : a);
            float t = float(v.pos - double(a));
            out[i] += gain * (s[a] + (s[b] - s[a]) * t);
            v.pos += step;
        }
        // Also drops a voice whose last frame filled the block exactly, so IsActive turns false
        // now and not one Mix later.
        if (ended || (!v.loop && v.pos >= double(s.size()))) it = voices_.erase(it);
        else ++it;
    }
    for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::AdvanceVirtual(float realDtSec) {
    if (device_ && device_->realtime()) return;
    // The fraction of a frame is carried over: steps of 1/60 s are worth 367.5 frames, so calls
    // alternate between 367 and 368.
    virtualDebtFrames_ += double(realDtSec) * kOutputRate;
    int frames = int(virtualDebtFrames_);
    if (frames <= 0) return;
    virtualDebtFrames_ -= frames;
    scratch_.resize(size_t(frames));
    Mix(scratch_.data(), frames);
    if (device_) device_->OnMixed(scratch_.data(), frames);
}

}  // namespace rungle
