#pragma once
// BoosterButton: a hint or skip button that shows the number held, or its advertisement look
// when none is held. Knows nothing of what the button buys.
#include "platform/Component.h"

namespace rungle {

class GameObject;
class Text;

class BoosterButton : public ComponentOf<BoosterButton> {
public:
    GameObject* AdPart = nullptr;   ///< shown when none is held
    GameObject* OwnPart = nullptr;  ///< shown when some are held
    Text* amountText = nullptr;     ///< the count; optional

    /// amount ≤ 0: the advertisement look; otherwise the own look with the count.
    void SetupOwn(int amount);
    void SetAd();
    void SetOwn(int amount);
    void SetupAmount(int amount);

    void RemapReferences(const CloneMap& map) override;
};

}  // namespace rungle
