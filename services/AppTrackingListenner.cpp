/*
 * Registers the first listener to wake as Instance and reads "CountingATT" on start, 0 when unset.
 */
#include "services/AppTrackingListenner.h"

#include "platform/InstanceSlots.h"
#include "platform/Prefs.h"

namespace rungle {

void AppTrackingListenner::Awake() {
    if (!Instance) RegisterInstance(Instance, this);
}

void AppTrackingListenner::Start() { countingATT = Prefs::GetInt("CountingATT", 0); }

}  // namespace rungle
