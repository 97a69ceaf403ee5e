/*
 * Passes a controller's win on to the level flow; with no GameController present, the win is
 * logged and dropped.
 */
#include "flow/GameplayControllerAbstract.h"

#include "flow/GameController.h"
#include "platform/Log.h"

namespace rungle {

void GameplayControllerAbstract::Win() {
    if (!GameController::Instance) {
        Log::Error("GAMEPLAY: a win with no level flow in the scene; nothing records it");
        return;
    }
    GameController::Instance->FinishLevel();
}

}  // namespace rungle
