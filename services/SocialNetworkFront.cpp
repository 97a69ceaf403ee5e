#include "services/SocialNetworkFront.h"

#include "platform/Engine.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/services/AnalyticsService.h"

namespace rungle {
namespace {

const bool kSocialNetworkFrontResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { SocialNetworkFront::sdkInitialised = false; });
    return true;
}();

}  // namespace

void SocialNetworkFront::Awake() {
    RegisterInstance(Instance, this);
    Log::Info("social: reporting the app activation");
    // The flag guards initialisation only: a second front waking in the same run reports its
    // activation again.
    if (!sdkInitialised) sdkInitialised = true;  // the local service initialises at once
    ActivateApp();
    Log::Info("social: app activation reported");
}

void SocialNetworkFront::ActivateApp() { AnalyticsService::Get().TrackAttributionEvent("social_app_activation", 0, "USD"); }

}  // namespace rungle
