/*
 * Connects tweens to the engine: creating a tween calls Ensure, which registers one runner, and
 * that runner's Update ticks them all. Destroying a TweenLink frees the tweens of the object it
 * recorded.
 */
#include "platform/ui/TweenRunner.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiActivity.h"

namespace rungle {
namespace {

TweenRunner*& Current() {
    static TweenRunner* runner = nullptr;
    return runner;
}

}  // namespace

void TweenRunner::Ensure() {
    // The hook is added once per process, while the runner can be made again for a later engine.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // A restarted app starts with no tweens left from the last run.
        Engine::OnShutdown().Add([] { Tween::KillAll(); });
    }
    Engine* engine = Engine::CurrentOrNull();
    if (!engine || Current()) return;
    GameObject& object = engine->persistentScene().AddObject("TweenRunner");
    Current() = &object.AddComponent<TweenRunner>();
}

void TweenRunner::Update() {
    // A second runner would otherwise advance every tween twice a frame.
    if (Current() != this) return;
    Tween::Tick(Time::deltaTime(), Time::unscaledDeltaTime());
    if (Tween::ActiveCount() > 0) UiActivity::MarkBusy();
}

TweenRunner::~TweenRunner() {
    if (Current() == this) Current() = nullptr;
}

TweenLink::~TweenLink() { Tween::ForgetTarget(linked_); }

void TweenLink::Ensure(GameObject& object) {
    if (object.GetComponent<TweenLink>()) return;
    object.AddComponent<TweenLink>().linked_ = &object;
}

}  // namespace rungle
