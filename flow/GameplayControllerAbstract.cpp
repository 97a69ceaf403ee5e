#include "flow/GameplayControllerAbstract.h"

#include "flow/GameController.h"
#include "platform/Log.h"

namespace rungle {

void GameplayControllerAbstract::Win() {
    const int grade = OnWin();
    if (!GameController::Instance) {
        Log::Error("GAMEPLAY: a win with no level flow in the scene; nothing records it");
        return;
    }
    GameController::Instance->FinishLevel(grade);
}

}  // namespace rungle
