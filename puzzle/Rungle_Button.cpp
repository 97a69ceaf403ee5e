/*
 * Plays the key sound on each click, then hands its character to the gameplay controller if there
 * is one.
 */
#include "puzzle/Rungle_Button.h"

#include <nlohmann/json.hpp>

#include "presentation/SoundManager.h"
#include "puzzle/Rungle_GameplayController.h"

namespace rungle {

void Rungle_Button::OnClick() {
    SoundManager::Play(SFX::keyboard, 1, 0);
    if (Rungle_GameplayController::Instance) Rungle_GameplayController::Instance->OnCharacterClick(character);
}

void Rungle_Button::Describe(nlohmann::json& out) const { out["character"] = std::string(1, character); }

}  // namespace rungle
