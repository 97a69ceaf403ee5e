#include "presentation/AdsButton.h"

#include <nlohmann/json.hpp>

namespace rungle {

void AdsButton::SetAvailable() {
    available_ = true;
    if (setPressable) setPressable(true);
}

void AdsButton::SetUnavailable() {
    available_ = false;
    if (setPressable) setPressable(false);
}

void AdsButton::Describe(nlohmann::json& out) const { out["available"] = available_; }

}  // namespace rungle
