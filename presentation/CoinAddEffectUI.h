#pragma once
// CoinAddEffectUI: shows a granted reward as a burst of coins that spring out around a start
// point, rest a moment and fly to the coin counter's icon. The caller's action runs once per
// burst, when its first coin lands (the callers add the coins to the wallet then, so the counter
// jumps as the coin arrives). Coins come from a pool of copies of `coinImage` kept as children
// and reused by showing and hiding them; a burst that finds the pool busy makes more, and those
// new coins ring `singleCoin` as they land. Timelines run on game time. The Space key throws a
// short burst of five at the counter. With reduced motion no coin flies: the action runs at
// once. Knows nothing of the wallet.
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Math.h"

namespace rungle {

class GameObject;
class RectTransform;

class CoinAddEffectUI : public ComponentOf<CoinAddEffectUI> {
public:
    /// The effect of the scene; cleared when it is destroyed and on engine shutdown.
    static inline CoinAddEffectUI* Instance = nullptr;

    /// Template of one coin (inactive: a pool coin is free while inactive); set by the scene.
    GameObject* coinImage = nullptr;
    /// The pool: free while inactive, in flight while active.
    std::vector<GameObject*> listImageCoin;
    /// Radius of the circle around the start where coins spring out, canvas units. 0.7 when
    /// constructed; scenes set a visible spread (about 160).
    float distanceSquareSpawn = 0.7f;
    /// Coins per burst; the pool is filled to three times this.
    int numberOfCoinImage = 20;
    /// The latest burst's action, until the first arrival of any burst clears it.
    std::function<void()> tempAction;

    /// A burst of numberOfCoinImage coins from `start` to `des` (canvas positions).
    void Show(Vec2 start, Vec2 des, std::function<void()> action);
    /// A short burst of at most `imageRequire` coins taken from the front of the pool (coins in
    /// flight are skipped, not replaced).
    void Show(Vec2 start, Vec2 des, std::function<void()> action, int imageRequire);
    /// Runs the pending action now, stops the hide timers and hides every coin.
    void HideAll();

    /// Coins shown now.
    int CoinsInFlight() const;
    void Describe(nlohmann::json& out) const override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Burst {
        std::function<void()> action;
        bool didAction = false;
    };
    struct HideTimer {
        GameObject* coin;
        float leftSec;
    };
    void Arrive(const std::shared_ptr<Burst>& burst);
    GameObject& NewCoin();
    Vec2 SpawnPoint() const;
    void Launch(GameObject& coin, Vec2 spawn, Vec2 des, const std::shared_ptr<Burst>& burst, bool ring);
    void LaunchShort(GameObject& coin, Vec2 spawn, Vec2 des, const std::shared_ptr<Burst>& burst);
    void MoveTo(Vec2 start);
    /// With reduced motion: runs the burst's action now and returns true (no coins fly).
    static bool LandAtOnce(std::function<void()>& action);

    std::shared_ptr<Burst> latest_;
    std::vector<HideTimer> hideTimers_;
};

}  // namespace rungle
