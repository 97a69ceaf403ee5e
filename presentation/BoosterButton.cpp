/*
 * Switches a button between two exclusive parts according to the amount held; parts that are not
 * set are skipped.
 */
#include "presentation/BoosterButton.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace rungle {

void BoosterButton::SetupOwn(int amount) {
    // Zero and negative amounts both select the advertisement look; 1 is the smallest count shown
    // through here.
    if (amount <= 0) SetAd();
    else SetOwn(amount);
}

void BoosterButton::SetAd() {
    if (OwnPart) OwnPart->SetActive(false);
    if (AdPart) AdPart->SetActive(true);
}

void BoosterButton::SetOwn(int amount) {
    if (AdPart) AdPart->SetActive(false);
    // The count is written while the own part may still be hidden, so it appears already up to
    // date.
    SetupAmount(amount);
    if (OwnPart) OwnPart->SetActive(true);
}

void BoosterButton::SetupAmount(int amount) {
    if (amountText) amountText->SetText(std::to_string(amount));
}

void BoosterButton::RemapReferences(const CloneMap& map) {
    AdPart = map.Map(AdPart);
    OwnPart = map.Map(OwnPart);
    amountText = map.MapComponent(amountText);
}

}  // namespace rungle
