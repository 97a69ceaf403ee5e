#pragma once
// DrawList: one frame's drawing as textured, coloured triangles in window pixels, cut into
// commands that each name one texture and one clip rectangle. Interface elements append to it;
// backends (software, SDL, web) draw it. Knows nothing of scene objects, fonts or backends.
//
//   DrawList list;
//   list.AddRect({0, 0, 540, 960}, Rgba8::Hex(0xF4F1EAFF));           // background
//   list.AddPicture({20, 20, 120, 120}, *tile, Rgba8::Hex(0x6AAA64FF)); // nine-slice tile
//   list.PushClip({0, 200, 540, 600});  ... list.PopClip();
//
// Vertices carry straight-alpha colours that multiply the texel; texture id 0 means "no texture"
// (the vertex colour alone). Consecutive primitives with the same texture and clip share a
// command, so a screen of pictures from one atlas is a handful of commands.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/Picture.h"
#include "platform/render/Rgba8.h"

namespace rungle {

struct Vertex {
    float x = 0.0f;  ///< window pixels
    float y = 0.0f;
    float u = 0.0f;  ///< texture coordinates, 0..1 across the texture
    float v = 0.0f;
    Rgba8 color;
};

struct DrawCommand {
    int textureId = 0;         ///< 0: untextured
    RectI clipPx;              ///< pixels outside are left alone
    uint32_t indexOffset = 0;  ///< first index of this command in Indices()
    uint32_t indexCount = 0;   ///< a multiple of 3
};

/// A rectangle with a texture region, before any transform: text layout produces these.
struct TexturedQuad {
    RectF rect;
    RectF uv;
    int textureId = 0;
    Rgba8 color;
};

class DrawList {
public:
    /// The clip of a list with no PushClip: large enough for any window.
    static constexpr RectI NO_CLIP{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};

    /// Empties the list for the next frame; keeps its memory.
    void Clear();

    /// Clips what follows to clipPx, intersected with the current clip (scroll views nest).
    void PushClip(RectI clipPx);
    void PopClip();
    RectI CurrentClip() const { return clipStack.empty() ? NO_CLIP : clipStack.back(); }

    /// Triangles as they are: indices count from the first of `vertices`.
    void AddTriangles(int textureId, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices);
    /// A textured quad; uv is the texture region mapped onto rectPx.
    void AddQuad(RectF rectPx, RectF uv, int textureId, Rgba8 color);
    /// A quad of plain colour.
    void AddRect(RectF rectPx, Rgba8 color) { AddQuad(rectPx, {}, 0, color); }
    /// A quad whose colour runs from `top` at its top edge to `bottom` at its bottom edge.
    void AddGradientRect(RectF rectPx, Rgba8 top, Rgba8 bottom);
    /// The picture stretched over rectPx; nine-sliced when the picture has borders.
    /// borderScale: window pixels per picture pixel for the borders (1 draws them as generated).
    void AddPicture(RectF rectPx, const Picture& picture, Rgba8 color, float borderScale = 1.0f);
    /// Nine quads: corners keep borderPx * borderScale, edges stretch one way, the centre both.
    /// Borders shrink evenly when rectPx is smaller than the two borders together.
    void AddNineSlice(RectF rectPx, const Picture& picture, NineSlice borderPx, Rgba8 color,
                      float borderScale = 1.0f);
    /// A filled rounded rectangle with an antialiased edge one pixel wide, no texture.
    /// radiusPx is clamped to half the shorter side; 0 gives a plain quad.
    void AddRoundedRect(RectF rectPx, float radiusPx, Rgba8 color);
    /// The band between a rounded rectangle's edge and the same shape `widthPx` inside it, both
    /// edges antialiased over one pixel: an outline. radiusPx is the outer corner radius.
    void AddRoundedRing(RectF rectPx, float radiusPx, float widthPx, Rgba8 color);
    /// Quads from text layout (in reference units), moved into window pixels by `transform`.
    void AddQuads(std::span<const TexturedQuad> quads, const Transform2D& transform);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<DrawCommand>& Commands() const { return commands; }
    int TriangleCount() const { return int(indices.size() / 3); }

private:
    // Opens or extends the command for (texture, current clip) and returns the first new
    // vertex index.
    uint32_t Reserve(int textureId, size_t vertexCount, size_t indexCount);
    void PushQuadIndices(uint32_t first);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;
    std::vector<RectI> clipStack;
};

}  // namespace rungle
