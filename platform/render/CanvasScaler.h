#pragma once
// CanvasScaler: fits the canvas into a window — one uniform scale, centred, bars on the two sides
// that are left over. The canvas is the 1080x1920 portrait reference grown along one side to the
// screen's shape (Canvas), so a 9:20 phone gets a taller canvas and a tablet a wider one, and the
// window of the screen itself shows no bars. Converts points both ways. Knows nothing of windows
// or scene objects; pass it the window's size in pixels.
//
// Reference units, like window pixels, have their origin at the top-left corner of the canvas and
// y growing downward; (1080, 1920) is the bottom-right corner. Layout space (RectTransform) has its
// origin at the lower-left corner and y up; FromLayout and WindowToLayout convert.
#include "platform/render/Geometry.h"

namespace rungle {

struct CanvasScaler {
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    /// The canvas for a screen of that size (pixels): 1080 wide and taller than 1920 on screens
    /// narrower than 9:16 (1080x2400 at 9:20), 1920 tall and wider than 1080 on wider ones
    /// (1440x1920 at 3:4), the reference itself at 9:16 or for a screen with no area.
    static Vec2 CanvasFor(Vec2 screenPx);
    /// The canvas of the current screen (Application::screenSize()), in reference units.
    static Vec2 Canvas();

    float scale = 1.0f;  ///< window pixels per reference unit; 0.5 for a 540x960 window
    Vec2 offsetPx;       ///< window position of the canvas's top-left corner, whole pixels

    /// The fit for a window of that size; a zero or negative size gives scale 0 (nothing shows).
    static CanvasScaler Fit(int windowWidthPx, int windowHeightPx,
                            float referenceWidth = Canvas().x, float referenceHeight = Canvas().y);

    Vec2 ToWindow(Vec2 ref) const { return Transform().Apply(ref); }
    RectF ToWindowRect(const RectF& ref) const { return Transform().Apply(ref); }
    /// Window pixels (a pointer) to reference units; points in the bars fall outside the canvas.
    Vec2 ToReference(Vec2 windowPx) const;
    /// Reference units to window pixels, for DrawList::AddQuads and the like.
    Transform2D Transform() const { return {offsetPx, scale}; }
    /// A layout-space rectangle (y up, origin lower-left) in reference units (y down).
    static RectF FromLayout(const Rect& layout, float referenceHeight = Canvas().y) {
        return {layout.x, referenceHeight - layout.yMax(), layout.width, layout.height};
    }
    /// Window pixels (a pointer) to layout space, for hit tests.
    Vec2 WindowToLayout(Vec2 windowPx, float referenceHeight = Canvas().y) const {
        Vec2 ref = ToReference(windowPx);
        return {ref.x, referenceHeight - ref.y};
    }
    /// The canvas area in the window, in whole pixels (a clip rectangle).
    RectI ViewportPx(float referenceWidth = Canvas().x, float referenceHeight = Canvas().y) const;
};

}  // namespace rungle
