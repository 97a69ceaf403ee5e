#include "platform/render/DrawList.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/Log.h"

namespace rungle {
namespace {

/// Steps of a rounded corner's arc: enough that no chord shows at that radius.
int ArcSegments(float radius) { return std::clamp(int(radius / 3.0f), 3, 16); }

/// Walks the outline of a rounded rectangle: each corner an arc of `segments` steps, clockwise
/// from the top right one (straight up to straight right, and so on), handing each point's arc
/// centre and outward direction to `point`.
template <typename Point>
void ForEachRoundedOutlinePoint(const RectF& r, float radius, int segments, Point&& point) {
    const Vec2 centres[4] = {{r.Right() - radius, r.y + radius},
                             {r.Right() - radius, r.Bottom() - radius},
                             {r.x + radius, r.Bottom() - radius},
                             {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int s = 0; s <= segments; ++s) {
            float angle = std::numbers::pi_v<float> *
                          (-0.5f + 0.5f * float(corner) + 0.5f * float(s) / float(segments));
            point(centres[corner], std::cos(angle), std::sin(angle));
        }
    }
}

}  // namespace

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    clipStack.clear();
}

// The stack stores rectangles that are already intersected, so the top entry alone is the full
// clip and popping restores the outer one without recalculation.
void DrawList::PushClip(RectI clipPx) {
    clipStack.push_back(CurrentClip().Intersect(clipPx));
}

void DrawList::PopClip() {
    assert(!clipStack.empty() && "PopClip without PushClip: pair every PushClip with one PopClip");
    if (clipStack.empty()) {
        Log::Error("render: PopClip without PushClip, ignored");
        return;
    }
    clipStack.pop_back();
}

// Counts the indices into the command before they exist, so the caller must append exactly
// vertexCount vertices and indexCount indices before the next Reserve. Otherwise the command
// ranges no longer match the index array.
uint32_t DrawList::Reserve(int textureId, size_t vertexCount, size_t indexCount) {
    RectI clip = CurrentClip();
    // Only the last command can be extended, which preserves painting order: textures 1, 2, 1
    // under one clip give three commands, not two.
    if (commands.empty() || commands.back().textureId != textureId ||
        !(commands.back().clipPx == clip)) {
        commands.push_back({textureId, clip, uint32_t(indices.size()), 0});
    }
    commands.back().indexCount += uint32_t(indexCount);
    uint32_t first = uint32_t(vertices.size());
    vertices.reserve(vertices.size() + vertexCount);
    indices.reserve(indices.size() + indexCount);
    return first;
}

// Expects four vertices clockwise from the top left; the two triangles share the diagonal from
// first to first + 2.
void DrawList::PushQuadIndices(uint32_t first) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList::AddTriangles(int textureId, std::span<const Vertex> newVertices,
                            std::span<const uint32_t> newIndices) {
    // Tested before Reserve so that a rejected call leaves the list and its commands unchanged.
    if (newIndices.size() % 3 != 0) {
        Log::Error("render: AddTriangles needs a multiple of 3 indices, ignored");
        return;
    }
    uint32_t first = Reserve(textureId, newVertices.size(), newIndices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    // Rebases the caller's indices: with 8 vertices already in the list, index 2 becomes 10.
    for (uint32_t i : newIndices) indices.push_back(first + i);
}

void DrawList::AddQuad(RectF r, RectF uv, int textureId, Rgba8 color) {
    uint32_t first = Reserve(textureId, 4, 6);
    vertices.push_back({r.x, r.y, uv.x, uv.y, color});
    vertices.push_back({r.Right(), r.y, uv.Right(), uv.y, color});
    vertices.push_back({r.Right(), r.Bottom(), uv.Right(), uv.Bottom(), color});
    vertices.push_back({r.x, r.Bottom(), uv.x, uv.Bottom(), color});
    PushQuadIndices(first);
}

void DrawList::AddGradientRect(RectF r, Rgba8 top, Rgba8 bottom) {
    uint32_t first = Reserve(0, 4, 6);
    vertices.push_back({r.x, r.y, 0, 0, top});
    vertices.push_back({r.Right(), r.y, 0, 0, top});
    vertices.push_back({r.Right(), r.Bottom(), 0, 0, bottom});
    vertices.push_back({r.x, r.Bottom(), 0, 0, bottom});
    PushQuadIndices(first);
}

void DrawList::AddPicture(RectF rectPx, const Picture& picture, Rgba8 color, float borderScale) {
    if (picture.borderPx.IsSet())
        AddNineSlice(rectPx, picture, picture.borderPx, color, borderScale);
    else
        AddQuad(rectPx, picture.uv, picture.textureId, color);
}

void DrawList::AddNineSlice(RectF r, const Picture& picture, NineSlice b, Rgba8 color,
                            float borderScale) {
    // Guards the divisions by picture size that give the texture step per pixel.
    if (picture.widthPx <= 0 || picture.heightPx <= 0) return;
    // Positions of the four column and row lines, on screen and on the texture.
    float left = b.left * borderScale, right = b.right * borderScale;
    float top = b.top * borderScale, bottom = b.bottom * borderScale;
    // Borders of 30 and 30 in a width of 40 give k = 2/3, so each becomes 20. The second test
    // avoids dividing by zero when both borders are 0 and the width is negative.
    if (left + right > r.w && left + right > 0) {
        float k = r.w / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > r.h && top + bottom > 0) {
        float k = r.h / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const RectF& uv = picture.uv;
    float du = uv.w / float(picture.widthPx), dv = uv.h / float(picture.heightPx);
    float xs[4] = {r.x, r.x + left, r.Right() - right, r.Right()};
    float ys[4] = {r.y, r.y + top, r.Bottom() - bottom, r.Bottom()};
    // The texture lines use the unscaled borders, so a border shrunk on screen still shows its
    // whole strip of the picture, squeezed instead of cropped.
    float us[4] = {uv.x, uv.x + b.left * du, uv.Right() - b.right * du, uv.Right()};
    float vs[4] = {uv.y, uv.y + b.top * dv, uv.Bottom() - b.bottom * dv, uv.Bottom()};

    // A 4 by 4 grid of shared vertices, and nine cells of six indices.
    uint32_t first = Reserve(picture.textureId, 16, 54);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            vertices.push_back({xs[col], ys[row], us[col], vs[row], color});
    for (uint32_t row = 0; row < 3; ++row) {
        for (uint32_t col = 0; col < 3; ++col) {
            // Vertices are stored row by row, four to a row, so tl + 1 is the right neighbour, tl
            // + 4 the one below and tl + 5 the opposite corner.
            uint32_t tl = first + row * 4 + col;
            indices.insert(indices.end(), {tl, tl + 1, tl + 5, tl, tl + 5, tl + 4});
        }
    }
}

void DrawList::AddRoundedRect(RectF r, float radiusPx, Rgba8 color) {
    float radius = std::clamp(radiusPx, 0.0f, std::min(r.w, r.h) * 0.5f);
    if (radius < 1.0f) {
        AddRect(r, color);
        return;
    }
    // Every outline point gets an inner vertex half a pixel inside the edge and an outer one half
    // a pixel outside with alpha 0, so the edge fades over one pixel.
    const int segments = ArcSegments(radius);
    const uint32_t points = uint32_t(4 * (segments + 1));
    uint32_t first = Reserve(0, points * 2, (points - 2) * 3 + points * 6);
    Rgba8 clear = color.WithAlpha(0);
    ForEachRoundedOutlinePoint(r, radius, segments, [&](Vec2 c, float nx, float ny) {
        vertices.push_back({c.x + nx * (radius - 0.5f), c.y + ny * (radius - 0.5f), 0, 0, color});
        vertices.push_back({c.x + nx * (radius + 0.5f), c.y + ny * (radius + 0.5f), 0, 0, clear});
    });
    for (uint32_t i = 1; i + 1 < points; ++i)  // the inside as a fan over the inner points
        indices.insert(indices.end(), {first, first + 2 * i, first + 2 * (i + 1)});
    for (uint32_t i = 0; i < points; ++i) {  // the fringe between inner and outer points
        uint32_t in0 = first + 2 * i, out0 = in0 + 1;
        uint32_t in1 = first + 2 * ((i + 1) % points), out1 = in1 + 1;
        indices.insert(indices.end(), {in0, out0, out1, in0, out1, in1});
    }
}

void DrawList::AddRoundedRing(RectF r, float radiusPx, float widthPx, Rgba8 color) {
    const float width = std::clamp(widthPx, 0.0f, std::min(r.w, r.h) * 0.5f);
    if (width <= 0) return;
    // The inner edge follows the outer one at `width` inside it: concentric arcs, so the inner
    // corners keep a radius of their own as long as the outer radius is wider than the band.
    const float radius = std::clamp(radiusPx, width, std::min(r.w, r.h) * 0.5f);
    const int segments = ArcSegments(radius);
    // Four vertices a point of the outline, from the outside in: clear, solid, solid, clear.
    const float radii[4] = {radius + 0.5f, radius - 0.5f, radius - width + 0.5f, radius - width - 0.5f};
    const uint32_t points = uint32_t(4 * (segments + 1));
    uint32_t first = Reserve(0, points * 4, points * 18);
    const Rgba8 clear = color.WithAlpha(0);
    ForEachRoundedOutlinePoint(r, radius, segments, [&](Vec2 c, float nx, float ny) {
        for (int k = 0; k < 4; ++k) {
            float d = std::max(radii[k], 0.0f);
            vertices.push_back({c.x + nx * d, c.y + ny * d, 0, 0, (k == 0 || k == 3) ? clear : color});
        }
    });
    for (uint32_t i = 0; i < points; ++i) {
        uint32_t a = first + 4 * i, b = first + 4 * ((i + 1) % points);
        for (uint32_t k = 0; k < 3; ++k)  // the three bands: outer fringe, solid, inner fringe
            indices.insert(indices.end(), {a + k, a + k + 1, b + k + 1, a + k, b + k + 1, b + k});
    }
}

void DrawList::AddQuads(std::span<const TexturedQuad> quads, const Transform2D& transform) {
    for (const TexturedQuad& q : quads)
        AddQuad(transform.Apply(q.rect), q.uv, q.textureId, q.color);
}

}  // namespace rungle
