/*
 * Fills the popup's wording from the win count, shows it, and closes it in one of two ways. Play
 * runs the callback given to Setup, after the game screen is up; Home leaves it unused.
 */
#include "screens/CongratulationUI.h"

#include "presentation/SoundManager.h"
#include "puzzle/LevelManager.h"
#include "screens/GameUI.h"
#include "screens/HomeUI.h"

namespace rungle {

void CongratulationUI::Setup(std::function<void()> callBack) {
    callBackPlay = std::move(callBack);
    const LevelManager* levels = LevelManager::Instance;
    // With 40 levels, 40 wins give the random wording and 39 the unfinished one; without a level
    // manager it is the unfinished one too.
    const bool allWon = levels && levels->GetWonLevelCount(GameMode::Rungle) ==
                                      levels->GetTotalLevel(GameModeNumber(GameMode::Rungle));
    if (buttonPlayText) buttonPlayText->SetText(allWon ? "PLAY RANDOM" : "PLAY UNFINISHED LEVELS");
    if (messageText)
        messageText->SetText(allWon ? "You have climbed every ladder.<br>New ladders are waiting."
                                    : "You reached the last ladder.<br>Some on the way are still open.");
    Active();
}

void CongratulationUI::Button_Play() {
    SoundManager::Play(SFX::clickSFX);
    Deactive();
    if (GameUI::Instance) GameUI::Instance->Active();
    if (callBackPlay) callBackPlay();
}

void CongratulationUI::Button_Home() {
    SoundManager::Play(SFX::clickSFX);
    Deactive();
    if (HomeUI::Instance) HomeUI::Instance->Active();
}

}  // namespace rungle
