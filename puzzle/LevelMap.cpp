/*
 * Stores a level number and switches the owning game object on or off; SetUp and Show both switch
 * it on through Active.
 */
#include "puzzle/LevelMap.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace rungle {

void LevelMap::SetUp(int newLevel) {
    Log::Info("LEVEL SETUP " + name());
    level = newLevel;
    Active();
}

void LevelMap::Show() {
    Log::Info("LEVEL SHOW " + name());
    Active();
}

void LevelMap::Active() { gameObject().SetActive(true); }

void LevelMap::Deactive() {
    Log::Info("LEVEL DEACTIVE " + name());
    gameObject().SetActive(false);
}

}  // namespace rungle
