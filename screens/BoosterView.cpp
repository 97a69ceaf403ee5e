/*
 * Switches a booster button between two looks; each switch hides one part before showing the
 * other, and shown_ follows so that Describe reports what is displayed.
 */
#include "screens/BoosterView.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"

namespace rungle {

void BoosterView::SetupOwn(int amount) {
    if (amount <= 0) SetAd();
    else SetOwn(amount);
}

void BoosterView::SetAd() {
    // Zero even when SetupOwn was given a negative amount.
    shown_ = 0;
    if (OwnPart) OwnPart->SetActive(false);
    if (AdPart) AdPart->SetActive(true);
}

void BoosterView::SetOwn(int amount) {
    shown_ = amount;
    if (AdPart) AdPart->SetActive(false);
    if (OwnPart) OwnPart->SetActive(true);
    if (amountText) amountText->SetText(std::to_string(amount));
}

void BoosterView::Describe(nlohmann::json& out) const { out["amount"] = shown_; }

}  // namespace rungle
