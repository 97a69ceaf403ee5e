#include "platform/EventSystem.h"

#include "platform/Engine.h"
#include "platform/ui/KeyFocus.h"

namespace rungle {
namespace {

struct PointerState {
    Component* pressed = nullptr;  // the handler that took the last press, if still alive
    Vec2 last;
};
PointerState& State() {
    static PointerState s;
    return s;
}

void Walk(const GameObject& object, Vec2 p, Component*& hit) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    for (auto& c : object.components())
        if (auto* t = ComponentCast<PointerTarget>(c.get()); t && t->HitTest(p)) hit = c.get();
    for (auto& child : object.children()) Walk(*child, p, hit);
}

Component* TopmostAt(Vec2 p) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    Component* hit = nullptr;
    for (Scene* scene : engine->LiveScenes())
        for (auto& top : scene->root().children()) Walk(*top, p, hit);
    return hit;
}

Component* HandlerFor(Component* hit) {
    if (!hit) return nullptr;
    for (GameObject* o = &hit->gameObject(); o; o = o->parent())
        for (auto& c : o->components())
            if (auto* t = ComponentCast<PointerTarget>(c.get()); t && t->HandlesPointer()) return c.get();
    return nullptr;
}

PointerTarget* AsTarget(Component* c) { return ComponentCast<PointerTarget>(c); }

}  // namespace

PointerTarget* EventSystem::Raycast(Vec2 canvasPoint) { return AsTarget(TopmostAt(canvasPoint)); }

Component* EventSystem::HandlerAt(Vec2 canvasPoint) { return HandlerFor(TopmostAt(canvasPoint)); }

bool EventSystem::IsPointerOverUI() { return TopmostAt(Input::mousePosition()) != nullptr; }

void EventSystem::Dispatch(const PointerEvent& event) {
    auto& s = State();
    Vec2 delta = event.position - s.last;
    s.last = event.position;
    switch (event.phase) {
        case PointerPhase::Down: {
            KeyFocus::PointerDown();  // the player is tapping: no ring
            s.pressed = HandlerFor(TopmostAt(event.position));
            if (s.pressed)
                Engine::Guard(*s.pressed, "OnPointerDown", [&] { AsTarget(s.pressed)->OnPointerDown(event.position); });
            break;
        }
        case PointerPhase::Move:
            if (s.pressed)
                Engine::Guard(*s.pressed, "OnDrag", [&] { AsTarget(s.pressed)->OnDrag(event.position, delta); });
            break;
        case PointerPhase::Up: {
            Component* pressed = std::exchange(s.pressed, nullptr);
            if (!pressed) break;
            Engine::Guard(*pressed, "OnPointerUp", [&] { AsTarget(pressed)->OnPointerUp(event.position); });
            if (HandlerFor(TopmostAt(event.position)) == pressed && pressed->isActiveAndEnabled())
                Engine::Guard(*pressed, "OnPointerClick", [&] { AsTarget(pressed)->OnPointerClick(event.position); });
            break;
        }
    }
}

void EventSystem::Reset() { State() = {}; }

void EventSystem::Forget(const PointerTarget* target) {
    if (State().pressed && AsTarget(State().pressed) == target) State().pressed = nullptr;
}

}  // namespace rungle
