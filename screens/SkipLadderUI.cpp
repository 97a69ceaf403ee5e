/*
 * Fills the title and ladder, fits the card around them, and only then shows the popup; Continue
 * hides it.
 */
#include "screens/SkipLadderUI.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/ui/RectTransform.h"
#include "presentation/SoundManager.h"
#include "screens/LadderView.h"

namespace rungle {

void SkipLadderUI::PostInit() { RegisterInstance(Instance, this); }

void SkipLadderUI::ShowReview(const LadderReview& review) {
    if (titleText) titleText->SetText("LEVEL " + std::to_string(review.level) + " SKIPPED");
    if (ladderView) ladderView->Show(review);
    auto* ladder = ladderView ? ladderView->gameObject().GetComponent<RectTransform>() : nullptr;
    // Read after Show has filled the ladder: at 500 high, with cardBeyondLadder 300, the card
    // becomes 800.
    if (card && ladder) card->sizeDelta.y = cardBeyondLadder + ladder->sizeDelta.y;
    Active();
}

void SkipLadderUI::Button_Continue() {
    if (!IsShown()) return;
    SoundManager::Play(SFX::clickSFX);
    Hide();
}

}  // namespace rungle
