/*
 * Records every haptic request with its real time, then passes it to the device if one is set; the
 * record and the device share one function-local state, and engine shutdown empties the record but
 * keeps the device.
 */
#include "platform/Haptics.h"

#include "platform/Engine.h"
#include "platform/Time.h"

namespace rungle {
namespace {

struct State {
    std::unique_ptr<HapticsDevice> device;
    std::vector<HapticEvent> played;
};

State& Get() {
    static State state;
    return state;
}

// Exists for its initializer, which registers the shutdown handler without anyone having to call a
// setup function.
const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { Haptics::ClearPlayed(); });
    return true;
}();

}  // namespace

void Haptics::Play(HapticPattern pattern, const HapticOptions& options) {
    Get().played.push_back({pattern, options, Time::realtimeSinceStartup()});
    if (Get().device) Get().device->Play(pattern, options);
}

void Haptics::SetDevice(std::unique_ptr<HapticsDevice> device) { Get().device = std::move(device); }
const std::vector<HapticEvent>& Haptics::played() { return Get().played; }
void Haptics::ClearPlayed() { Get().played.clear(); }

const char* Haptics::PatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Success: return "success";
    }
    return "?";
}

}  // namespace rungle
