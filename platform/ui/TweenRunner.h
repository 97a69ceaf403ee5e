#pragma once
// TweenRunner: ticks every tween once a frame from its Update, on its own object in the
// persistent scene; Tween makes it on first use. TweenLink: put on each tweened object, it drops
// the object's tweens when the object is destroyed. Knows nothing of what is tweened.
#include "platform/Component.h"

namespace rungle {

class TweenRunner : public ComponentOf<TweenRunner> {
public:
    /// Makes the runner if the running engine has none yet.
    static void Ensure();
    ~TweenRunner() override;

protected:
    void Update() override;
};

class TweenLink : public ComponentOf<TweenLink> {
public:
    TweenLink() = default;
    /// A copy belongs to a clone, which has no tweens of its own yet.
    TweenLink(const TweenLink&) : ComponentOf<TweenLink>() {}
    ~TweenLink() override;
    /// Adds a link to the object unless it has one.
    static void Ensure(GameObject& object);

private:
    const GameObject* linked_ = nullptr;
};

}  // namespace rungle
