#include "flow/GameController.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace rungle {
namespace {

const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { GameController::Instance = nullptr; });
    return true;
}();

}  // namespace

void GameController::Awake() {
    if (!Instance) Instance = this;
}

void GameController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameController::FinishLevel() { Log::Info("GAME CONTROLLER: finish level " + std::to_string(currentLevel)); }

}  // namespace rungle
