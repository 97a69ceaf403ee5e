#pragma once
// BoosterView: the look of the hint and skip buttons — the number held, or the advertisement look
// when none is held. Knows nothing of what the button does.
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/ui/ITextLabel.h"

namespace rungle {

class GameObject;

class BoosterView : public ComponentOf<BoosterView> {
public:
    /// Shown when none is held / when some are held; either may be null.
    GameObject* AdPart = nullptr;
    GameObject* OwnPart = nullptr;
    ITextLabel* amountText = nullptr;

    /// amount <= 0: the advertisement look; otherwise the count.
    void SetupOwn(int amount);
    void SetAd();
    void SetOwn(int amount);
    void Describe(nlohmann::json& out) const override;

private:
    int shown_ = 0;
};

}  // namespace rungle
