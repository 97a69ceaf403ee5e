#pragma once
// CoinFly: a granted reward seen as coins flying from where it was shown to the coin counter's
// icon. The arrival action runs once, when the first coin lands, or at once when HideAll cuts the
// flight short. Runs on game time. Knows nothing of wallets.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/Tween.h"

namespace rungle {

class GameObject;

class CoinFly : public ComponentOf<CoinFly> {
public:
    /// Set when it wakes; cleared when destroyed and on engine shutdown.
    static inline CoinFly* Instance = nullptr;
    /// Coin pictures of one flight, children of this object; set in the scene.
    std::vector<GameObject*> coins;
    /// Seconds of one coin's flight. 0.6.
    float flightSec = 0.6f;
    /// Seconds between two coins setting off. 0.06.
    float staggerSec = 0.06f;

    /// Flies the coins from `start` to `destination` (canvas units) and runs `action` on the
    /// first arrival. A flight under way is cut short first (its action runs).
    void Show(Vec2 start, Vec2 destination, std::function<void()> action);
    /// Hides every coin; an action not yet run runs now.
    void HideAll();

    CoinFly() = default;
    CoinFly(const CoinFly& o) : ComponentOf(o), flightSec(o.flightSec), staggerSec(o.staggerSec) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Arrive();
    std::function<void()> pending_;
    std::vector<TweenHandle> flights_;
};

}  // namespace rungle
