#pragma once
// AdsButton: a button with an available and an unavailable look. For now it keeps the state and
// tells its button whether it can be pressed; the pictures, objects and animation of each look
// come with the counters issue. Knows nothing of what the button does.
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"

namespace rungle {

class AdsButton : public ComponentOf<AdsButton> {
public:
    /// Told true/false when the look changes: makes the button pressable or not. May be empty.
    std::function<void(bool)> setPressable;

    bool IsAvailable() const { return available_; }
    void SetAvailable();
    void SetUnavailable();
    void Describe(nlohmann::json& out) const override;

private:
    bool available_ = false;
};

}  // namespace rungle
