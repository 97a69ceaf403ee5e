#include "data/FirstOpenController.h"

#include "data/CoinManage.h"
#include "platform/InstanceSlots.h"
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
    CoinManage::FirstOpenInit();
    Prefs::SetInt(PLAY_COUNT_KEY, 1);
}

bool FirstOpenController::DidPlayerRate() { return Prefs::GetInt(RATED_KEY, 0) == 1; }
void FirstOpenController::PlayerRated() { Prefs::SetInt(RATED_KEY, 1); }
int FirstOpenController::PlayCount() { return Prefs::GetInt(PLAY_COUNT_KEY, 1); }

}  // namespace rungle
