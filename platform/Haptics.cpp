/*
 * Records each haptic request with its real time, then hands it to the installed device, if any.
 */
#include "platform/Haptics.h"

#include "platform/Engine.h"
#include "platform/Time.h"

namespace rungle {
namespace {

struct HapticsState {
    std::unique_ptr<HapticsDevice> device;
    std::vector<HapticEvent> played;
};

HapticsState& TheHaptics() {
    static HapticsState state;
    return state;
}

// The constant exists for its initializer, which registers the clearing during static
// initialization, so no setup function has to be called.
const bool kHapticsResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { Haptics::ClearPlayed(); });
    return true;
}();

}  // namespace

void Haptics::Play(HapticPattern pattern, const HapticOptions& options) {
    // Recorded before the device is asked, so a request is listed even when nothing can play it.
    TheHaptics().played.push_back({pattern, options, Time::realtimeSinceStartup()});
    if (TheHaptics().device) TheHaptics().device->Play(pattern, options);
}

void Haptics::SetDevice(std::unique_ptr<HapticsDevice> device) { TheHaptics().device = std::move(device); }
const std::vector<HapticEvent>& Haptics::played() { return TheHaptics().played; }
void Haptics::ClearPlayed() { TheHaptics().played.clear(); }

const char* Haptics::PatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Success: return "success";
    }
    return "?";
}

}  // namespace rungle
