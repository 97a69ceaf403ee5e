/*
 * Animates a set of coins and runs one arrival action per Show. Each coin gets its own tween
 * sequence, kept in flights_ so that HideAll can kill it, and of the coins only the first triggers
 * Arrive on landing.
 */
#include "screens/CoinFly.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Ease.h"
#include "platform/ui/RectTransform.h"

namespace rungle {
namespace {

const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { CoinFly::Instance = nullptr; });
    return true;
}();

}  // namespace

void CoinFly::Awake() {
    if (!Instance) Instance = this;
}

void CoinFly::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CoinFly::Show(Vec2 start, Vec2 destination, std::function<void()> action) {
    // Settles the previous flight before pending_ is overwritten, so its action is not lost.
    HideAll();
    pending_ = std::move(action);
    for (size_t i = 0; i < coins.size(); ++i) {
        GameObject* coin = coins[i];
        auto* rt = coin->GetComponent<RectTransform>();
        if (!rt) continue;
        coin->SetActive(true);
        Tween::Kill(*coin);
        rt->localScale = {0, 0};
        // Offsets in rows of three: coin 0 gets (-60, -50), coin 4 gets (0, 0) and coin 8 gets
        // (60, 50).
        const Vec2 spread{float(int(i % 3) - 1) * 60.0f, float(int(i / 3) - 1) * 50.0f};
        rt->anchoredPosition = rt->ParentTransform() ? rt->ParentTransform()->WorldToLocal(start + spread) : start;
        TweenHandle seq = Tween::Sequence();
        seq.AppendInterval(staggerSec * float(i))
            .Append(Tween::Scale(*rt, {1, 1}, 0.15f).SetEase(Ease::OutBack))
            .Append(Tween::MoveWorld(*rt, destination, flightSec).SetEase(Ease::InQuad))
            .AppendCallback([this, coin, first = i == 0] {
                coin->SetActive(false);
                if (first) Arrive();
            });
        flights_.push_back(seq);
    }
    // No coin will land, so the action runs at once.
    if (coins.empty()) Arrive();
}

void CoinFly::Arrive() {
    // Emptied before the call, so an action that calls Show again is not run twice.
    auto action = std::move(pending_);
    pending_ = nullptr;
    if (action) action();
}

void CoinFly::HideAll() {
    for (TweenHandle& flight : flights_) flight.Kill();
    flights_.clear();
    for (GameObject* coin : coins) {
        Tween::Kill(*coin);
        coin->SetActive(false);
    }
    Arrive();
}

}  // namespace rungle
