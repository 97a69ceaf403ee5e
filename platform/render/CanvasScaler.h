#pragma once
// CanvasScaler: fits the 1080x1920 portrait reference canvas into a window — one uniform scale,
// centred, bars on the two sides that are left over. Converts points both ways. Knows nothing of
// windows or scene objects; pass it the window's size in pixels.
//
// Reference units, like window pixels, have their origin at the top-left corner of the canvas and
// y growing downward; (1080, 1920) is the bottom-right corner. Layout space (RectTransform) has its
// origin at the lower-left corner and y up; FromLayout and WindowToLayout convert.
#include "platform/render/Geometry.h"

namespace rungle {

struct CanvasScaler {
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    float scale = 1.0f;  ///< window pixels per reference unit; 0.5 for a 540x960 window
    Vec2 offsetPx;       ///< window position of the canvas's top-left corner, whole pixels

    /// The fit for a window of that size; a zero or negative size gives scale 0 (nothing shows).
    static CanvasScaler Fit(int windowWidthPx, int windowHeightPx,
                            float referenceWidth = REFERENCE_WIDTH,
                            float referenceHeight = REFERENCE_HEIGHT);

    Vec2 ToWindow(Vec2 ref) const { return Transform().Apply(ref); }
    RectF ToWindowRect(const RectF& ref) const { return Transform().Apply(ref); }
    /// Window pixels (a pointer) to reference units; points in the bars fall outside 0..1080.
    Vec2 ToReference(Vec2 windowPx) const;
    /// Reference units to window pixels, for DrawList::AddQuads and the like.
    Transform2D Transform() const { return {offsetPx, scale}; }
    /// A layout-space rectangle (y up, origin lower-left) in reference units (y down).
    static RectF FromLayout(const Rect& layout, float referenceHeight = REFERENCE_HEIGHT) {
        return {layout.x, referenceHeight - layout.yMax(), layout.width, layout.height};
    }
    /// Window pixels (a pointer) to layout space, for hit tests.
    Vec2 WindowToLayout(Vec2 windowPx, float referenceHeight = REFERENCE_HEIGHT) const {
        Vec2 ref = ToReference(windowPx);
        return {ref.x, referenceHeight - ref.y};
    }
    /// The canvas area in the window, in whole pixels (a clip rectangle).
    RectI ViewportPx(float referenceWidth = REFERENCE_WIDTH,
                     float referenceHeight = REFERENCE_HEIGHT) const;
};

}  // namespace rungle
