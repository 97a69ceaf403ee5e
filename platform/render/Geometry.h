#pragma once
// Geometry: the rectangle types and the offset-and-scale transform the renderer passes around;
// points are platform/Math.h's Vec2. Knows nothing of scene objects or backends.
//
// Convention for both window pixels and reference units here: origin at the top-left corner,
// x grows to the right, y grows downward. (Layout space, platform/Math.h's Rect, has y up;
// CanvasScaler converts.)
#include <algorithm>

#include "platform/Math.h"

namespace rungle {

/// A rectangle in floating-point units (window pixels, reference units or texture coordinates).
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

/// A rectangle in whole pixels: clip rectangles, atlas slots.
struct RectI {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    bool IsEmpty() const { return w <= 0 || h <= 0; }
    bool operator==(const RectI&) const = default;

    RectI Intersect(const RectI& o) const {
        int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        int x1 = std::min(Right(), o.Right()), y1 = std::min(Bottom(), o.Bottom());
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
};

/// The whole-pixel rectangle whose edges are nearest to r's: abutting rectangles stay abutting.
/// For clip rectangles.
inline RectI RoundToPixels(const RectF& r) {
    auto round = [](float v) { return int(v < 0.0f ? v - 0.5f : v + 0.5f); };
    int x0 = round(r.x), y0 = round(r.y);
    return {x0, y0, round(r.Right()) - x0, round(r.Bottom()) - y0};
}

/// Maps p to p * scale + offset; reference units to window pixels when built by CanvasScaler.
struct Transform2D {
    Vec2 offset;
    float scale = 1.0f;

    Vec2 Apply(Vec2 p) const { return {p.x * scale + offset.x, p.y * scale + offset.y}; }
    RectF Apply(const RectF& r) const {
        return {r.x * scale + offset.x, r.y * scale + offset.y, r.w * scale, r.h * scale};
    }
};

}  // namespace rungle
