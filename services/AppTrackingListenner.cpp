#include "services/AppTrackingListenner.h"

#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace rungle {
namespace {
const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { AppTrackingListenner::Instance = nullptr; });
    return true;
}();
}  // namespace

void AppTrackingListenner::Awake() {
    if (!Instance) Instance = this;
}

void AppTrackingListenner::Start() { countingATT = Prefs::GetInt("CountingATT", 0); }

void AppTrackingListenner::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace rungle
