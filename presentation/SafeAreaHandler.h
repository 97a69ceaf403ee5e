#pragma once
// SafeAreaHandler: when its object is shown, and whenever the screen or its safe area changes
// later (a page learning its insets, a rotation), pulls a stretched interface rectangle in from the
// screen's unsafe borders (a notch, a camera hole, rounded corners): both sides by the left
// inset, the top by the top inset, the bottom left on the parent's edge. Insets are measured
// against the canvas, which takes the screen's shape, and converted to its units. Knows nothing of
// what the rectangle holds.
#include "platform/Component.h"
#include "platform/Math.h"

namespace rungle {

class SafeAreaHandler : public ComponentOf<SafeAreaHandler> {
public:
    struct Offsets {
        Vec2 min;  ///< lower-left offset, reference units
        Vec2 max;  ///< upper-right offset, reference units (x and y ≤ 0)
    };
    /// The screen's safe area last applied (pixels, origin at the lower-left corner).
    Rect rect;

    /// The offsets for a screen of `screenPx` whose safe area is `safePx`. A top inset is given
    /// 50 pixels of grace (a status bar the layout already leaves room for).
    static Offsets OffsetsFor(Vec2 screenPx, Rect safePx);

protected:
    /// Applied at once: the panel is never shown for a frame under the notch.
    void OnEnable() override { Apply(); }
    void Update() override;

private:
    void Apply();
    Vec2 screen_;  ///< the screen size last applied, pixels
};

}  // namespace rungle
