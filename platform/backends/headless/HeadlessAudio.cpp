/*
 * Stands in for sound and haptic hardware: each start becomes a log line, and mixed samples only
 * update a peak.
 */
#include "platform/backends/headless/HeadlessAudio.h"

#include <cmath>

#include "platform/Log.h"

namespace rungle {

void HeadlessAudio::OnPlay(const PlayEvent& event) {
    Log::Info(Format("audio: play %s at %.3f s, volume %.2f%s", event.clip.c_str(), event.realSec, event.volume,
                     event.loop ? ", looping" : ""));
}

void HeadlessAudio::OnMixed(const float* frames, int count) {
    // Here count is in single floats; -0.8 outranks 0.5, and fmax passes over a NaN sample.
    for (int i = 0; i < count; ++i) peak_ = std::fmax(peak_, std::fabs(frames[i]));
}

void HeadlessHaptics::Play(HapticPattern pattern, const HapticOptions& options) {
    Log::Info(Format("haptics: %s%s", Haptics::PatternName(pattern), options.gamepadRumble ? " (controllers too)" : ""));
}

}  // namespace rungle
