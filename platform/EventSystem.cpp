#include "platform/EventSystem.h"

#include <vector>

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

/// The topmost target at the point in the object's subtree, or null. Later siblings and children
/// draw over earlier ones and an object's own components under its children, so the walk goes
/// from the top down — the last child first, the object's own last — and stops at the first hit:
/// what lies under it is never tested.
Component* TopmostIn(const GameObject& object, Vec2 p) {
    if (!object.activeSelf() || object.isDestroyed()) return nullptr;
    const auto& children = object.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Component* hit = TopmostIn(**child, p)) return hit;
    const auto& components = object.components();
    for (auto c = components.rbegin(); c != components.rend(); ++c)
        if (auto* t = ComponentCast<PointerTarget>(c->get()); t && t->HitTest(p)) return c->get();
    return nullptr;
}

Component* TopmostAt(Vec2 p) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    const std::vector<Scene*> scenes = engine->LiveScenes();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        const auto& tops = (*scene)->root().children();
        for (auto top = tops.rbegin(); top != tops.rend(); ++top)
            if (Component* hit = TopmostIn(**top, p)) return hit;
    }
    return nullptr;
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
    // Compared as PointerTarget, since that base may sit at another address than Component within
    // the same object.
    if (State().pressed && AsTarget(State().pressed) == target) State().pressed = nullptr;
}

}  // namespace rungle
