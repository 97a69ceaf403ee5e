#pragma once
// UiHit: the hit test shared by the elements that take pointer input — inside the element's
// rectangle, and not cut off by an ancestor: a scroll view's viewport clips what lies outside
// it, and a CanvasGroup with blocksRaycasts off lets the pointer through. Knows nothing of
// dispatch.
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace rungle {

class UiHit {
public:
    /// True when `point` (canvas units) lies on the object's rectangle, grown by `padding` on
    /// each side (canvas units), and no ancestor cuts it off.
    static bool Test(const GameObject& object, Vec2 point, Vec2 padding = {0, 0});
    /// The centre of the object's rectangle on the canvas, or the origin without one.
    static Vec2 Center(const GameObject& object);
};

}  // namespace rungle
