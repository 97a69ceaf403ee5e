#pragma once
// Tween: moves and scales interface rectangles over a duration with easing — the whole anchored
// position, one axis of it, the local vertical position, the world position, the scale, a
// group's alpha — and chains steps into sequences with pauses and callbacks. Tweens run on game
// time (they stand still at time scale 0) unless asked for real time, pass a finished step's
// leftover time to the next one, and are reached through generation-checked handles: a killed
// or finished tween's handle is stale and ignored. A tween whose target object is destroyed is
// dropped without its callback. Ticked every frame by a TweenRunner in the persistent scene,
// made on first use.
//
//   Tween::MoveLocalY(content, 420, 0.25f).SetEase(Ease::InQuad).OnComplete([] { ... });
//   TweenHandle seq = Tween::Sequence();
//   seq.Append(Tween::Scale(coin, {1, 1}, 0.2f).SetEase(Ease::OutBack)).AppendInterval(0.1f)
//      .AppendCallback([] { ... });
#include <cstdint>
#include <functional>

#include "platform/Math.h"
#include "platform/ui/Ease.h"

namespace rungle {

class GameObject;
class RectTransform;
class CanvasGroup;

class TweenHandle {
public:
    TweenHandle() = default;
    /// False for an empty handle and for a tween that finished or was killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    TweenHandle& SetEase(Ease ease);
    /// Seconds before the tween starts moving; its start values are taken then.
    TweenHandle& SetDelay(float delaySec);
    /// Real time instead of game time.
    TweenHandle& SetUnscaled(bool unscaled = true);
    /// Runs once, when the tween reaches its end (not when killed or its target dies).
    TweenHandle& OnComplete(std::function<void()> callback);
    /// For sequences: the step runs after the steps appended before it.
    TweenHandle& Append(TweenHandle step);
    TweenHandle& AppendInterval(float seconds);
    TweenHandle& AppendCallback(std::function<void()> callback);
    /// Stops the tween where it is; with complete, jumps to its end and runs its callback first.
    void Kill(bool complete = false);

    bool operator==(const TweenHandle&) const = default;

private:
    friend class Tween;
    friend class TweenEngine;
    TweenHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  ///< 0: empty
};

class Tween {
public:
    /// The anchored position to `target` (layout units).
    static TweenHandle Move(RectTransform& rt, Vec2 target, float durationSec);
    /// Only the anchored position's x or y.
    static TweenHandle MoveX(RectTransform& rt, float target, float durationSec);
    static TweenHandle MoveY(RectTransform& rt, float target, float durationSec);
    /// The local vertical position (the pivot's height inside the parent) to `target`.
    static TweenHandle MoveLocalY(RectTransform& rt, float target, float durationSec);
    /// The pivot to a canvas position (a coin flying to a counter), whatever the parents.
    static TweenHandle MoveWorld(RectTransform& rt, Vec2 canvasTarget, float durationSec);
    static TweenHandle Scale(RectTransform& rt, Vec2 target, float durationSec);
    static TweenHandle Fade(CanvasGroup& group, float targetAlpha, float durationSec);
    /// An empty sequence; fill it with Append, AppendInterval and AppendCallback.
    static TweenHandle Sequence();
    /// A pause that ends with its callback.
    static TweenHandle DelayedCall(float delaySec, std::function<void()> callback);

    /// Whether any tween (or sequence step) moves this object.
    static bool IsTweening(const GameObject& target);
    /// Kills every tween of the object; with complete, they jump to their ends first.
    static int Kill(const GameObject& target, bool complete = false);
    static void KillAll();
    static int ActiveCount();

    /// Advances every tween; the TweenRunner calls this once a frame.
    static void Tick(float dtSec, float unscaledDtSec);
    /// The destroyed object's tweens are dropped (called by its TweenLink).
    static void ForgetTarget(const GameObject* target);
};

}  // namespace rungle
