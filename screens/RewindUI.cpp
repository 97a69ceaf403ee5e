/*
 * Holds a question about shortening the word chain until it is answered. Ask records how many
 * words to keep, along with the level and the chain's length at that moment. Button_Yes rewinds
 * only if both still match, and either answer clears keep_ and starts closing the panel.
 */
#include "screens/RewindUI.h"

#include "flow/GameController.h"
#include "platform/AsciiText.h"
#include "platform/InstanceSlots.h"
#include "presentation/SoundManager.h"
#include "puzzle/Rungle_GameplayController.h"

namespace rungle {

void RewindUI::PostInit() { RegisterInstance(Instance, this); }

std::string RewindUI::Question(int taking) {
    return taking == 1 ? "Take back 1 word?" : "Take back " + std::to_string(taking) + " words?";
}

void RewindUI::Ask(int keep, const std::string& word) {
    const auto* puzzle = Rungle_GameplayController::Instance;
    // Keeping the whole chain would take nothing back: with 5 words, keep may be 0 to 4, and keep
    // 2 asks about 3 words.
    if (!puzzle || keep < 0 || keep >= int(puzzle->Chain().size())) return;
    keep_ = keep;
    // Button_Yes falls back to -1 in the same way, so the levels still compare equal when there is
    // no controller.
    level_ = GameController::Instance ? GameController::Instance->currentLevel : -1;
    words_ = puzzle->Chain().size();
    const int taking = int(words_) - keep;
    if (titleText) titleText->SetText(Question(taking));
    if (messageText)
        messageText->SetText("Your chain goes back to " + AsciiUpper(word) + ".<br>Hints used stay used.");
    Active();
}

void RewindUI::Button_Yes() {
    if (!IsShown()) return;
    SoundManager::Play(SFX::clickSFX);
    auto* puzzle = Rungle_GameplayController::Instance;
    const int level = GameController::Instance ? GameController::Instance->currentLevel : -1;
    // The chain may have moved on under the question (a hint landing): ask again rather than
    // take back other words than the ones named.
    if (puzzle && level == level_ && puzzle->Chain().size() == words_) puzzle->Rewind(keep_);
    keep_ = -1;
    Hide();
}

void RewindUI::Button_No() {
    if (!IsShown()) return;
    SoundManager::Play(SFX::clickSFX);
    keep_ = -1;
    Hide();
}

}  // namespace rungle
