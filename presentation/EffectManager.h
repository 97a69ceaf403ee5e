#pragma once
// EffectManager: plays short visual effects on request — chiefly the plus-count label that
// confirms hints or skips bought with coins, from a pool of copies of its template that only
// grows — and the confetti and explore effects. Knows nothing of purchases.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace rungle {

class AddEffect;
class BaseEffect;

class EffectManager : public ComponentOf<EffectManager> {
public:
    static constexpr int TYPE_HINT = 0;
    static constexpr int TYPE_SKIP = 1;

    /// The first manager created; cleared when it is destroyed and on engine shutdown.
    static inline EffectManager* Instance = nullptr;

    AddEffect* AddCoinEffect = nullptr;    ///< template of the plus-count (and explore) effect
    std::vector<AddEffect*> listAddEffect;  ///< copies of the template
    BaseEffect* confettiEffect = nullptr;   ///< optional

    /// "+val" with the hint (type 0) or skip (type 1) icon at `pos` (canvas), on the first ready
    /// copy or a new one.
    void ShowAddEffect(int val, int type, Vec2 pos);
    void TurnOnExplore();
    void TurnOffExplore();
    void ShowConfetti();

protected:
    void Awake() override;
};


}  // namespace rungle
