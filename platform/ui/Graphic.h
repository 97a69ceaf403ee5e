#pragma once
// Graphic: an interface element that draws — an image, a label, a particle system. The UI
// renderer hands each one a DrawContext while it walks the scenes. Knows nothing of backends.
#include "platform/Math.h"
#include "platform/render/CanvasScaler.h"
#include "platform/render/DrawList.h"
#include "platform/render/Rgba8.h"

namespace rungle {

struct DrawContext {
    DrawList& list;
    CanvasScaler scaler;
    float alpha = 1.0f;  ///< product of the CanvasGroup alphas above the element

    /// A layout rectangle (y up) in window pixels (y down).
    RectF ToWindow(const Rect& layout) const { return scaler.ToWindowRect(CanvasScaler::FromLayout(layout)); }
    /// A layout point in window pixels.
    Vec2 ToWindow(Vec2 layout) const { return scaler.ToWindow({layout.x, CanvasScaler::Canvas().y - layout.y}); }
    /// The colour with the group alpha applied.
    Rgba8 Tint(Color c) const {
        c.a *= alpha;
        return Rgba8::FromColor(c);
    }
};

class Graphic {
public:
    virtual ~Graphic() = default;
    virtual void Draw(DrawContext& context) const = 0;
};

/// Component-wise product, for a tint over a tint.
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace rungle
