/*
 * Logs an unsupported daily, and carries a win's grade from OnWin to the level flow.
 */
#include "flow/GameplayControllerAbstract.h"

#include "flow/GameController.h"
#include "platform/Log.h"

namespace rungle {

void GameplayControllerAbstract::SetupDaily(const Rungle_LevelData&, const std::string&, int day) {
    Log::Error("GAMEPLAY: this controller has no daily ladder; day " + std::to_string(day) + " not set up");
}

void GameplayControllerAbstract::Win() {
    // Graded before the flow is looked up, so OnWin's effects happen even when nothing records the
    // win.
    const int grade = OnWin();
    if (!GameController::Instance) {
        Log::Error("GAMEPLAY: a win with no level flow in the scene; nothing records it");
        return;
    }
    GameController::Instance->FinishLevel(grade);
}

}  // namespace rungle
