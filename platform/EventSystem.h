#pragma once
// EventSystem: hit testing and pointer dispatch. The topmost active element that takes pointer
// input wins: later siblings and children draw over earlier ones, the active scene over the
// persistent one. The same query answers "is the pointer over an interface element".
#include "platform/Input.h"
#include "platform/PointerTarget.h"

namespace rungle {

class Engine;
class Component;

class EventSystem {
public:
    /// The topmost target under the point, or null.
    static PointerTarget* Raycast(Vec2 canvasPoint);
    /// The handler a press at the point would go to (the topmost target there, or the first
    /// handler up its parents), or null.
    static Component* HandlerAt(Vec2 canvasPoint);
    /// True when an interface element is under the last pointer position.
    static bool IsPointerOverUI();
    /// Delivers one pointer event: down presses the handler under it, up releases the pressed
    /// handler and clicks it when the pointer is still over it.
    static void Dispatch(const PointerEvent& event);
    /// Forgets the pressed handler (its object is being destroyed, or the engine restarts).
    static void Reset();
    static void Forget(const PointerTarget* target);
};

}  // namespace rungle
