#include "flow/GamePlayManager.h"

#include "flow/GameController.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "presentation/SoundManager.h"

namespace rungle {

void GamePlayManager::Init() {
    if (Instance) Log::Error("GAMEPLAY MANAGER - 2 Instance");
    RegisterInstance(Instance, this);
    listGameplayController.clear();
    for (const auto& child : gameObject().children())
        listGameplayController.push_back(child->GetComponent<GameplayControllerAbstract>());
    // A missing controller is a fault of the scene; skip it rather than stop the scene.
    for (auto* controller : listGameplayController) {
        if (controller)
            controller->Init();
        else
            Log::Error("GAMEPLAY MANAGER: a child of " + gameObject().Path() + " has no gameplay controller");
    }
    current_ = listGameplayController.empty() ? nullptr : listGameplayController.front();
    if (!current_) Log::Error("GAMEPLAY MANAGER: no gameplay controller as first child; play cannot start");
}

void GamePlayManager::OnPause() {
    if (current_) current_->OnPaused();
}

void GamePlayManager::OnUnPause() {
    if (current_) current_->OnUnPaused();
}

void GamePlayManager::Clear() {
    if (current_) current_->OnBackHome();
}

void GamePlayManager::Replay() {
    if (current_) current_->Replay();
}

void GamePlayManager::Skip() {
    if (current_) current_->Skip();
}

void GamePlayManager::SetupLevel(int level) {
    if (current_) current_->SetupLevel(level);
}

void GamePlayManager::SetupDaily(const Rungle_LevelData& ladder, const std::string& playedPath, int day) {
    if (current_) current_->SetupDaily(ladder, playedPath, day);
}

void GamePlayManager::BackToHome() {
    if (current_) {
        current_->OnBackHome();
        if (SoundManager::Instance) SoundManager::Instance->FadeMusicVolume(0.9f, 1);
    }
    // The flow's Clear reaches the current controller's OnBackHome a second time; that is its
    // contract (a controller leaving home twice stays home).
    if (GameController::Instance) GameController::Instance->Clear();
}

bool GamePlayManager::IsPointerOverUIObject() { return EventSystem::IsPointerOverUI(); }

}  // namespace rungle
