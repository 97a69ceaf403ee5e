/*
 * Draws the focus ring as two rounded rings from one shared look, which SetLook replaces and the
 * other methods read. Draw takes the element from KeyFocus and its canvas rectangle from
 * FocusOrder, then converts to window pixels. Sizes stay in canvas units until that last step.
 */
#include "platform/ui/FocusRing.h"

#include "platform/Component.h"
#include "platform/ui/FocusOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/KeyFocus.h"

namespace rungle {
namespace {

FocusRingLook& RingLookNow() {
    static FocusRingLook look;
    return look;
}

Rect GrowRect(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace

const FocusRingLook& FocusRing::Look() { return RingLookNow(); }

void FocusRing::SetLook(const FocusRingLook& look) { RingLookNow() = look; }

Rect FocusRing::OuterRect(const Rect& element) {
    const FocusRingLook& l = RingLookNow();
    // With the default look this is 4 + 2 * 4 + 9 = 21 units a side.
    return GrowRect(element, l.gap + 2 * l.haloWidth + l.coreWidth);
}

void FocusRing::Draw(DrawContext& context) {
    Component* focused = KeyFocus::Focused();
    if (!focused) return;  // the frame's end checked that it is still reachable
    const FocusRingLook& l = RingLookNow();
    const float scale = context.scaler.scale;
    const Rect outer = OuterRect(FocusOrder::RectOf(*focused));
    // The halo as one wide ring, the core over its middle.
    context.list.AddRoundedRing(context.ToWindow(outer), l.radius * scale, (2 * l.haloWidth + l.coreWidth) * scale,
                                Rgba8::FromColor(l.halo));
    // Added after the halo so it lies on top. The radius shrinks with the inset, 46 - 4 = 42 by
    // default, which keeps the corners concentric.
    context.list.AddRoundedRing(context.ToWindow(GrowRect(outer, -l.haloWidth)), (l.radius - l.haloWidth) * scale,
                                l.coreWidth * scale, Rgba8::FromColor(l.core));
}

}  // namespace rungle
