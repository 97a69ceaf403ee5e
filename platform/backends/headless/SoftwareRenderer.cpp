#include "platform/backends/headless/SoftwareRenderer.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Log.h"

namespace rungle {

namespace {

constexpr int SUBPIXEL_BITS = 8;  // vertices snap to 1/256 pixel
constexpr int64_t ONE = 1 << SUBPIXEL_BITS;
constexpr float MAX_COORD_PX = 16384.0f;  // keeps the fixed-point products inside 64 bits

struct FixedPoint {
    int64_t x, y;
};

FixedPoint Snap(const Vertex& v) {
    auto fix = [](float c) {
        return int64_t(std::lround(std::clamp(c, -MAX_COORD_PX, MAX_COORD_PX) * float(ONE)));
    };
    return {fix(v.x), fix(v.y)};
}

// Twice the signed area of (a, b, p); positive when p is inside for our winding.
int64_t Edge(FixedPoint a, FixedPoint b, FixedPoint p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// With positive area and y down, top edges run right along a row and left edges run up.
// Pixels exactly on those edges belong to the triangle; on the others, to its neighbour.
int64_t TopLeftBias(FixedPoint a, FixedPoint b) {
    bool top = a.y == b.y && b.x > a.x;
    bool left = b.y < a.y;
    return top || left ? 0 : -1;
}

uint8_t Mul(uint8_t a, uint8_t b) { return uint8_t((int(a) * int(b) + 127) / 255); }

void BlendOver(uint8_t* dst, Rgba8 src) {
    if (src.a == 0) return;
    if (src.a == 255) {
        dst[0] = src.r;
        dst[1] = src.g;
        dst[2] = src.b;
        dst[3] = 255;
        return;
    }
    int a = src.a, keep = 255 - a;
    dst[0] = uint8_t((src.r * a + dst[0] * keep + 127) / 255);
    dst[1] = uint8_t((src.g * a + dst[1] * keep + 127) / 255);
    dst[2] = uint8_t((src.b * a + dst[2] * keep + 127) / 255);
    dst[3] = uint8_t(a + (dst[3] * keep + 127) / 255);
}

uint8_t Lerp(uint8_t a, uint8_t b, uint8_t c, float l1, float l2) {
    float v = float(a) + l1 * (float(b) - float(a)) + l2 * (float(c) - float(a));
    return uint8_t(std::clamp(v + 0.5f, 0.0f, 255.0f));
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(const TextureStore& textures, int widthPx, int heightPx)
    : textures(textures), surface(widthPx, heightPx, {0, 0, 0, 255}) {}

void SoftwareRenderer::Resize(int widthPx, int heightPx) {
    if (widthPx == surface.width && heightPx == surface.height) return;
    surface = Bitmap(widthPx, heightPx, {0, 0, 0, 255});
}

void SoftwareRenderer::Clear(Rgba8 color) {
    for (size_t i = 0; i < surface.pixels.size(); i += 4) {
        surface.pixels[i] = color.r;
        surface.pixels[i + 1] = color.g;
        surface.pixels[i + 2] = color.b;
        surface.pixels[i + 3] = color.a;
    }
}

void SoftwareRenderer::Render(const DrawList& list) {
    const std::vector<Vertex>& vertices = list.Vertices();
    const std::vector<uint32_t>& indices = list.Indices();
    RectI bounds{0, 0, surface.width, surface.height};
    for (const DrawCommand& cmd : list.Commands()) {
        const Texture* texture = textures.Find(cmd.textureId);
        if (cmd.textureId != 0 && !texture && reportedMissing.insert(cmd.textureId).second)
            Log::Error(Format("render: unknown texture %d, drawn white", cmd.textureId));
        RectI clip = cmd.clipPx.Intersect(bounds);
        if (clip.IsEmpty()) continue;
        uint32_t end = std::min<uint32_t>(cmd.indexOffset + cmd.indexCount, uint32_t(indices.size()));
        for (uint32_t i = cmd.indexOffset; i + 3 <= end; i += 3) {
            if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
                indices[i + 2] >= vertices.size())
                continue;
            const Vertex* tri[3] = {&vertices[indices[i]], &vertices[indices[i + 1]],
                                    &vertices[indices[i + 2]]};
            DrawTriangle(tri, texture, clip);
        }
    }
}

void SoftwareRenderer::DrawTriangle(const Vertex* v[3], const Texture* texture, RectI clip) {
    FixedPoint p0 = Snap(*v[0]), p1 = Snap(*v[1]), p2 = Snap(*v[2]);
    int64_t area = Edge(p0, p1, p2);
    if (area == 0) return;
    if (area < 0) {  // either winding draws; make it positive
        std::swap(p1, p2);
        std::swap(v[1], v[2]);
        area = -area;
    }
    // Pixel rows and columns whose centres may lie inside, within the clip.
    auto first = [](int64_t lo) { return int((lo - ONE / 2 + ONE - 1) >> SUBPIXEL_BITS); };
    auto last = [](int64_t hi) { return int((hi - ONE / 2) >> SUBPIXEL_BITS); };
    int x0 = std::max(clip.x, first(std::min({p0.x, p1.x, p2.x})));
    int x1 = std::min(clip.Right() - 1, last(std::max({p0.x, p1.x, p2.x})));
    int y0 = std::max(clip.y, first(std::min({p0.y, p1.y, p2.y})));
    int y1 = std::min(clip.Bottom() - 1, last(std::max({p0.y, p1.y, p2.y})));
    if (x0 > x1 || y0 > y1) return;

    FixedPoint start{int64_t(x0) * ONE + ONE / 2, int64_t(y0) * ONE + ONE / 2};
    int64_t w0Row = Edge(p1, p2, start) + TopLeftBias(p1, p2);
    int64_t w1Row = Edge(p2, p0, start) + TopLeftBias(p2, p0);
    int64_t w2Row = Edge(p0, p1, start) + TopLeftBias(p0, p1);
    // How each edge function changes one pixel to the right and one pixel down.
    int64_t dx0 = -(p2.y - p1.y) * ONE, dy0 = (p2.x - p1.x) * ONE;
    int64_t dx1 = -(p0.y - p2.y) * ONE, dy1 = (p0.x - p2.x) * ONE;
    int64_t dx2 = -(p1.y - p0.y) * ONE, dy2 = (p1.x - p0.x) * ONE;

    const Vertex &a = *v[0], &b = *v[1], &c = *v[2];
    bool flat = a.color == b.color && a.color == c.color;
    float invArea = 1.0f / float(area);
    for (int y = y0; y <= y1; ++y, w0Row += dy0, w1Row += dy1, w2Row += dy2) {
        int64_t w0 = w0Row, w1 = w1Row, w2 = w2Row;
        uint8_t* dst = &surface.pixels[(size_t(y) * size_t(surface.width) + size_t(x0)) * 4];
        for (int x = x0; x <= x1; ++x, w0 += dx0, w1 += dx1, w2 += dx2, dst += 4) {
            if ((w0 | w1 | w2) < 0) continue;
            float l1 = float(w1) * invArea, l2 = float(w2) * invArea;
            Rgba8 color = flat ? a.color
                               : Rgba8{Lerp(a.color.r, b.color.r, c.color.r, l1, l2),
                                       Lerp(a.color.g, b.color.g, c.color.g, l1, l2),
                                       Lerp(a.color.b, b.color.b, c.color.b, l1, l2),
                                       Lerp(a.color.a, b.color.a, c.color.a, l1, l2)};
            if (texture) {
                float u = a.u + l1 * (b.u - a.u) + l2 * (c.u - a.u);
                float t = a.v + l1 * (b.v - a.v) + l2 * (c.v - a.v);
                Rgba8 texel = Sample(texture->Image(), u, t);
                color = {Mul(texel.r, color.r), Mul(texel.g, color.g), Mul(texel.b, color.b),
                         Mul(texel.a, color.a)};
            }
            BlendOver(dst, color);
        }
    }
}

Rgba8 SoftwareRenderer::Sample(const Bitmap& image, float u, float v) const {
    const int w = image.width, h = image.height;
    if (filter == Filter::Nearest) {
        int x = std::clamp(int(std::floor(u * float(w))), 0, w - 1);
        int y = std::clamp(int(std::floor(v * float(h))), 0, h - 1);
        return image.At(x, y);
    }
    // Bilinear between the four texel centres around (u, v), with 8-bit weights.
    float tx = u * float(w) - 0.5f, ty = v * float(h) - 0.5f;
    float fx0 = std::floor(tx), fy0 = std::floor(ty);
    int wx = int((tx - fx0) * 256.0f + 0.5f), wy = int((ty - fy0) * 256.0f + 0.5f);
    int xa = std::clamp(int(fx0), 0, w - 1), xb = std::clamp(int(fx0) + 1, 0, w - 1);
    int ya = std::clamp(int(fy0), 0, h - 1), yb = std::clamp(int(fy0) + 1, 0, h - 1);
    const uint8_t* px = image.pixels.data();
    const uint8_t* t00 = px + (size_t(ya) * size_t(w) + size_t(xa)) * 4;
    const uint8_t* t10 = px + (size_t(ya) * size_t(w) + size_t(xb)) * 4;
    const uint8_t* t01 = px + (size_t(yb) * size_t(w) + size_t(xa)) * 4;
    const uint8_t* t11 = px + (size_t(yb) * size_t(w) + size_t(xb)) * 4;
    uint8_t out[4];
    for (int i = 0; i < 4; ++i) {
        int top = t00[i] * (256 - wx) + t10[i] * wx;
        int bottom = t01[i] * (256 - wx) + t11[i] * wx;
        out[i] = uint8_t((top * (256 - wy) + bottom * wy + (1 << 15)) >> 16);
    }
    return {out[0], out[1], out[2], out[3]};
}

bool SoftwareRenderer::SavePng(const std::string& path) const {
    if (surface.IsEmpty() ||
        !stbi_write_png(path.c_str(), surface.width, surface.height, 4, surface.pixels.data(),
                        surface.width * 4)) {
        Log::Error(Format("render: cannot write %s", path.c_str()));
        return false;
    }
    return true;
}

}  // namespace rungle
