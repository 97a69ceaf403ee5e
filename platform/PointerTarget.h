#pragma once
// PointerTarget: what an interface element answers to the pointer. A target that takes pointer
// input blocks what lies under it; the press then goes to the first handler on the hit object or
// up its parents (a label inside a button presses the button).
#include "platform/Math.h"

namespace rungle {

class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    /// True when the point (canvas units) lies on this element and it takes pointer input.
    virtual bool HitTest(Vec2 canvasPoint) const = 0;
    /// Where the driver taps this element.
    virtual Vec2 CenterPoint() const = 0;
    /// Handlers receive the events below; plain targets only block.
    virtual bool HandlesPointer() const { return false; }
    /// Whether the keyboard focus may move here (a handler a player presses: a button, a row).
    virtual bool TakesFocus() const { return false; }
    virtual void OnPointerDown(Vec2) {}
    virtual void OnPointerUp(Vec2) {}
    virtual void OnPointerClick(Vec2) {}
    virtual void OnDrag(Vec2 /*position*/, Vec2 /*delta*/) {}
};

}  // namespace rungle
