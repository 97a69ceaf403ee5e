#include "platform/backends/headless/SoftwareRenderer.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/Log.h"
#include "platform/render/FastPng.h"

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

uint8_t Mul(uint8_t a, uint8_t b) {
    return uint8_t((int(a) * int(b) + 127) / 255);
}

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

// One edge function walked over the bounding box: its value at the row's first pixel and how it
// changes one pixel right and one pixel down. Inside is value >= 0 (the top-left bias applied).
struct EdgeWalk {
    int64_t row, dx, dy;

    static EdgeWalk Make(FixedPoint a, FixedPoint b, FixedPoint start) {
        return {Edge(a, b, start) + TopLeftBias(a, b), -(b.y - a.y) * ONE, (b.x - a.x) * ONE};
    }
    // Narrows [from, to] to the pixels of this row on the inner side of the edge. Exact integer
    // arithmetic: the same pixels a per-pixel test would pick.
    void ClipSpan(int x0, int& from, int& to) const {
        if (dx == 0) {
            if (row < 0) to = from - 1;
        } else if (dx > 0) {  // value rises to the right: first x with row + dx * n >= 0
            int64_t n = row >= 0 ? 0 : (-row + dx - 1) / dx;
            from = int(std::max<int64_t>(from, x0 + n));
        } else {  // falls to the right: last x with row + dx * n >= 0
            if (row < 0) {
                to = from - 1;
                return;
            }
            to = int(std::min<int64_t>(to, x0 + row / -dx));
        }
    }
};

// What is interpolated across a triangle: texture coordinates and colour.
struct Attributes {
    float u = 0, v = 0, r = 0, g = 0, b = 0, a = 0;

    void Step(const Attributes& d) {
        u += d.u;
        v += d.v;
        r += d.r;
        g += d.g;
        b += d.b;
        a += d.a;
    }
    Rgba8 Color() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
    static uint8_t ToByte(float c) { return uint8_t(std::clamp(c + 0.5f, 0.0f, 255.0f)); }
};

// The attributes as planes over the triangle: value at the first pixel of a row and change
// per pixel to the right.
struct Gradients {
    Attributes base, d1, d2, dx;  // at vertex 0; per unit of weight 1 and 2; per pixel right
    float invArea = 0;
    bool flat = false;

    static Attributes Of(const Vertex& v) {
        return {v.u, v.v, float(v.color.r), float(v.color.g), float(v.color.b), float(v.color.a)};
    }
    static Attributes Diff(const Attributes& a, const Attributes& b) {
        return {b.u - a.u, b.v - a.v, b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a};
    }
    static Attributes Mix(const Attributes& base, const Attributes& d1, float l1,
                          const Attributes& d2, float l2) {
        return {base.u + d1.u * l1 + d2.u * l2, base.v + d1.v * l1 + d2.v * l2,
                base.r + d1.r * l1 + d2.r * l2, base.g + d1.g * l1 + d2.g * l2,
                base.b + d1.b * l1 + d2.b * l2, base.a + d1.a * l1 + d2.a * l2};
    }
    static Gradients Make(const Vertex* v[3], const EdgeWalk edges[3], int64_t area) {
        Gradients g;
        g.invArea = 1.0f / float(area);
        g.base = Of(*v[0]);
        g.d1 = Diff(g.base, Of(*v[1]));
        g.d2 = Diff(g.base, Of(*v[2]));
        g.dx = Mix({}, g.d1, float(edges[1].dx) * g.invArea, g.d2, float(edges[2].dx) * g.invArea);
        g.flat = v[0]->color == v[1]->color && v[0]->color == v[2]->color;
        return g;
    }
    // Attributes at the pixel `offset` pixels right of the row start, where the edge functions
    // of vertices 1 and 2 are w1 and w2.
    Attributes At(int64_t w1, int64_t w2, float offset) const {
        Attributes a = Mix(base, d1, float(w1) * invArea, d2, float(w2) * invArea);
        a.Step(Mix({}, dx, offset, {}, 0.0f));
        return a;
    }
};

Rgba8 Modulate(Rgba8 texel, Rgba8 color) {
    return {Mul(texel.r, color.r), Mul(texel.g, color.g), Mul(texel.b, color.b),
            Mul(texel.a, color.a)};
}

uint32_t Texel(const Bitmap& image, int x, int y) {
    uint32_t t;
    std::memcpy(&t, &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4], 4);
    return t;
}

// Mixes two packed RGBA8 texels, w of 256 towards b, two channels per multiply.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t rb = (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    uint32_t ag = (((a >> 8) & 0xFF00FFu) * (256 - w) + ((b >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

Rgba8 SampleNearest(const Bitmap& image, float u, float v) {
    int x = std::clamp(int(std::floor(u * float(image.width))), 0, image.width - 1);
    int y = std::clamp(int(std::floor(v * float(image.height))), 0, image.height - 1);
    return image.At(x, y);
}

// Bilinear between the four texel centres around (u, v), clamped at the edges.
Rgba8 SampleBilinear(const Bitmap& image, float u, float v) {
    const int w = image.width, h = image.height;
    // 24.8 fixed point; the bias makes the conversion round down a little left of the texture.
    constexpr float BIAS = 1 << 20;
    int tx = int(u * float(w) * 256.0f + (BIAS + 0.5f)) - int(BIAS) - 128;
    int ty = int(v * float(h) * 256.0f + (BIAS + 0.5f)) - int(BIAS) - 128;
    int xa = std::clamp(tx >> 8, 0, w - 1), xb = std::clamp((tx >> 8) + 1, 0, w - 1);
    int ya = std::clamp(ty >> 8, 0, h - 1), yb = std::clamp((ty >> 8) + 1, 0, h - 1);
    uint32_t wx = uint32_t(tx & 255), wy = uint32_t(ty & 255);
    uint32_t top = Mix(Texel(image, xa, ya), Texel(image, xb, ya), wx);
    uint32_t bottom = Mix(Texel(image, xa, yb), Texel(image, xb, yb), wx);
    // The bytes in memory order, as std::bit_cast would (emscripten's libc++ lacks it).
    uint32_t mixed = Mix(top, bottom, wy);
    unsigned char bytes[4];
    std::memcpy(bytes, &mixed, sizeof bytes);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}
}  // namespace

SoftwareRenderer::SoftwareRenderer(const TextureStore& textures, int widthPx, int heightPx)
    : textures(textures), surface(widthPx, heightPx, {0, 0, 0, 255}) {}

void SoftwareRenderer::Resize(int widthPx, int heightPx) {
    if (widthPx == surface.width && heightPx == surface.height) return;
    surface = Bitmap(widthPx, heightPx, {0, 0, 0, 255});
}

void SoftwareRenderer::Clear(Rgba8 color) {
    if (surface.IsEmpty()) return;
    const size_t rowBytes = size_t(surface.width) * 4;
    for (size_t i = 0; i < rowBytes; i += 4) std::memcpy(&surface.pixels[i], &color, 4);
    for (size_t row = 1; row < size_t(surface.height); ++row)
        std::memcpy(&surface.pixels[row * rowBytes], surface.pixels.data(), rowBytes);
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
        uint32_t end =
            std::min<uint32_t>(cmd.indexOffset + cmd.indexCount, uint32_t(indices.size()));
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
    EdgeWalk edges[3] = {EdgeWalk::Make(p1, p2, start), EdgeWalk::Make(p2, p0, start),
                         EdgeWalk::Make(p0, p1, start)};
    Gradients g = Gradients::Make(v, edges, area);
    // Boxes, bars and the insides of pictures are white texels under a colour: skip sampling.
    const Bitmap* image = texture && !SamplesOnlyWhite(v, *texture) ? &texture->Image() : nullptr;
    const bool nearest = filter == Filter::Nearest;
    // One opaque colour over the whole triangle: fill the spans.
    const bool solid = !image && g.flat && v[0]->color.a == 255;

    for (int y = y0; y <= y1; ++y) {
        int spanFrom = x0, spanTo = x1;
        for (EdgeWalk& e : edges) e.ClipSpan(x0, spanFrom, spanTo);
        if (spanFrom <= spanTo) {
            Attributes a = g.At(edges[1].row, edges[2].row, float(spanFrom - x0));
            uint8_t* dst =
                &surface.pixels[(size_t(y) * size_t(surface.width) + size_t(spanFrom)) * 4];
            if (solid) {
                const Rgba8 c = v[0]->color;
                const uint8_t pixel[4] = {c.r, c.g, c.b, 255};
                for (int x = spanFrom; x <= spanTo; ++x, dst += 4) std::memcpy(dst, pixel, 4);
                for (EdgeWalk& e : edges) e.row += e.dy;
                continue;
            }
            for (int x = spanFrom; x <= spanTo; ++x, dst += 4, a.Step(g.dx)) {
                Rgba8 color = g.flat ? v[0]->color : a.Color();
                if (image) {
                    Rgba8 texel = nearest ? SampleNearest(*image, a.u, a.v)
                                          : SampleBilinear(*image, a.u, a.v);
                    if (texel.a == 0) continue;
                    color = Modulate(texel, color);
                }
                BlendOver(dst, color);
            }
        }
        for (EdgeWalk& e : edges) e.row += e.dy;
    }
}

bool SoftwareRenderer::SamplesOnlyWhite(const Vertex* v[3], const Texture& texture) {
    const Bitmap& image = texture.Image();
    const int w = image.width, h = image.height;
    if (w <= 0 || h <= 0) return false;
    WhiteMap& map = whiteMaps[texture.Id()];
    if (map.version != texture.Version() || map.others.size() != size_t(w + 1) * size_t(h + 1)) {
        map.version = texture.Version();
        map.others.assign(size_t(w + 1) * size_t(h + 1), 0);
        const size_t stride = size_t(w) + 1;
        for (int y = 0; y < h; ++y) {
            uint32_t rowCount = 0;
            for (int x = 0; x < w; ++x) {
                rowCount += Texel(image, x, y) != 0xFFFFFFFFu;
                map.others[size_t(y + 1) * stride + size_t(x + 1)] = map.others[size_t(y) * stride + size_t(x + 1)] + rowCount;
            }
        }
    }
    // The texels sampling can read between the vertices' coordinates: bilinear reads from the
    // texel left of (coordinate - half a texel) to the one right of it, nearest lies in between.
    // A quarter texel more on each side covers rounding: the coordinates are stepped in floats
    // along a span, which drifts by well under a tenth of a texel over a screen's width. Tight
    // enough that a picture stretched over white texels beside others still counts as white.
    // Clamped as sampling clamps.
    float uMin = std::min({v[0]->u, v[1]->u, v[2]->u}), uMax = std::max({v[0]->u, v[1]->u, v[2]->u});
    float vMin = std::min({v[0]->v, v[1]->v, v[2]->v}), vMax = std::max({v[0]->v, v[1]->v, v[2]->v});
    if (!std::isfinite(uMin) || !std::isfinite(uMax) || !std::isfinite(vMin) || !std::isfinite(vMax)) return false;
    auto texelRange = [](float lo, float hi, int size, int& from, int& to) {
        constexpr float slack = 0.25f;
        from = int(std::clamp(std::floor(lo * float(size) - 0.5f - slack), 0.0f, float(size - 1)));
        to = int(std::clamp(std::floor(hi * float(size) + 0.5f + slack), 0.0f, float(size - 1)));
    };
    int x0, x1, y0, y1;
    texelRange(uMin, uMax, w, x0, x1);
    texelRange(vMin, vMax, h, y0, y1);
    const size_t stride = size_t(w) + 1;
    const auto at = [&](int x, int y) { return map.others[size_t(y) * stride + size_t(x)]; };
    return at(x1 + 1, y1 + 1) - at(x0, y1 + 1) - at(x1 + 1, y0) + at(x0, y0) == 0;
}

bool SoftwareRenderer::SavePng(const std::string& path, PngWriter writer) const {
    const uint8_t* pixels = surface.pixels.data();
    const bool written =
        !surface.IsEmpty() &&
        (writer == PngWriter::Fast
             ? WriteFastPng(path, surface.width, surface.height, pixels)
             : stbi_write_png(path.c_str(), surface.width, surface.height, 4, pixels, surface.width * 4) != 0);
    if (!written) {
        Log::Error(Format("render: cannot write %s", path.c_str()));
        return false;
    }
    return true;
}

}  // namespace rungle
