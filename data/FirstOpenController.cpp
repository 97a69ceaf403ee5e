#include "data/FirstOpenController.h"

#include "data/CoinManage.h"
#include "data/PrefInfo.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace rungle {

void FirstOpenController::Awake() {
    if (!instance) RegisterInstance(instance, this);
    open = OPEN_AGAIN;
    if (Prefs::HasKey(FIRST_START_KEY)) {
        Prefs::SetInt(PLAY_COUNT_KEY, PlayCount() + 1);
        return;
    }
    Prefs::SetInt(FIRST_START_KEY, 0);
    open = OPEN_FIRST;
    Prefs::SetInt(RATED_KEY, 0);
    // An install that started before this record existed has coins of its own: only a store
    // that has seen no earlier start gets the empty wallet.
    if (PrefInfo::GetOpenCount() > 1)
        Log::Info(Format("first open: no first-start record after %d starts; the wallet is kept", PrefInfo::GetOpenCount()));
    else
        CoinManage::FirstOpenInit();
    Prefs::SetInt(PLAY_COUNT_KEY, 1);
}

bool FirstOpenController::DidPlayerRate() { return Prefs::GetInt(RATED_KEY, 0) == 1; }
void FirstOpenController::PlayerRated() { Prefs::SetInt(RATED_KEY, 1); }
int FirstOpenController::PlayCount() { return Prefs::GetInt(PLAY_COUNT_KEY, 1); }

}  // namespace rungle
