/*
 * Loads a TrueType file, answers metric questions from its tables and rasterizes glyphs into an
 * atlas when they are first drawn. Load reads the bytes, has FontCheck walk them and only then
 * builds the object and calls Init, which must succeed before a metric or glyph is asked for.
 * Lookups by code point go through GlyphIndex, so an absent letter becomes glyph 0 in measuring
 * and drawing alike. Metrics scale font units by the em size, while Glyph rounds the size up to a
 * raster bucket and caches the result under code point and bucket.
 */
#include "platform/render/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/render/FontCheck.h"

namespace rungle {

namespace {
// Pixel sizes glyphs are rasterized at; neighbours differ by at most 1.33x, so a glyph is never
// drawn smaller than 3/4 of its raster, where bilinear sampling still looks clean.
constexpr int RASTER_SIZES_PX[] = {12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128, 160, 200, 256};
/// The atlas's page size: no larger glyph fits it.
constexpr int kMaxGlyphPx = 1024;

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
    std::optional<std::string> bytes = Files::ReadAll(path);  // a pipe or a device is refused there
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

// Turns an 8-bit coverage bitmap into white with the coverage as alpha.
Bitmap WhiteFromCoverage(const unsigned char* coverage, int w, int h) {
    Bitmap out(w, h);
    // Only the alpha byte of each pixel is written; the colour bytes stay as the Bitmap
    // constructor set them. Pixel 5, for example, has its alpha at byte 23.
    for (int i = 0; i < w * h; ++i) out.pixels[size_t(i) * 4 + 3] = coverage[i];
    return out;
}
}  // namespace

struct Font::Impl {
    stbtt_fontinfo info{};
};

Font::Font(std::string name, std::vector<uint8_t> data, TextureStore& store)
    : impl(std::make_unique<Impl>()),
      name(std::move(name)),
      data(std::move(data)),
      atlas(store, kMaxGlyphPx) {}

// Defined where Impl is a complete type, because unique_ptr must see the whole struct to delete
// it.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path, TextureStore& store) {
    std::optional<std::vector<uint8_t>> bytes = ReadFile(path);
    if (!bytes || bytes->empty()) {
        Log::Error(Format("render: cannot read font %s", path.c_str()));
        return nullptr;
    }
    // Without a slash find_last_of gives npos, and adding 1 wraps it to 0, so the whole path
    // becomes the name.
    std::string fileName = path.substr(path.find_last_of('/') + 1);
    if (std::string why = FontCheck::Problem(*bytes); !why.empty()) {
        Log::Error(Format("render: %s is not a font that can be read safely (%s); refused, its labels stay empty", path.c_str(), why.c_str()));
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font(fileName, std::move(*bytes), store));
    if (!font->Init()) {
        Log::Error(Format("render: %s is not a font stb_truetype can read", path.c_str()));
        return nullptr;
    }
    return font;
}

bool Font::Init() {
    // stb_truetype trusts its input: Load has had FontCheck walk everything it reads.
    int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
    // stb keeps the pointer to the bytes instead of copying them, so data must stay unchanged for
    // as long as the font is used.
    if (offset < 0 || !stbtt_InitFont(&impl->info, data.data(), offset)) return false;
    stbtt_GetFontVMetrics(&impl->info, &ascentUnits, &descentUnits, &lineGapUnits);
    // With 1000 units per em this is 0.001, so an advance of 500 units at size 20 measures 10.
    emScale = stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    return emScale > 0.0f;
}

float Font::Advance(uint32_t codepoint, float size) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl->info, GlyphIndex(codepoint), &advance, &bearing);
    return float(advance) * UnitScale(size);
}

Vec2 Font::InkReach(uint32_t codepoint, float size) const {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!stbtt_GetGlyphBox(&impl->info, GlyphIndex(codepoint), &x0, &y0, &x1, &y1)) return {};
    // Font units count y upwards, so y1 is the reach above and y0 is negated for the reach below.
    // With 1000 units per em, a box from -200 to 700 at size 20 gives (14, 4).
    return {float(y1) * UnitScale(size), float(-y0) * UnitScale(size)};
}

float Font::Kerning(uint32_t left, uint32_t right, float size) const {
    return float(stbtt_GetGlyphKernAdvance(&impl->info, GlyphIndex(left), GlyphIndex(right))) *
           UnitScale(size);
}

int Font::GlyphIndex(uint32_t codepoint) const {
    // A damaged cmap may name a glyph past the last: stb's metrics would read past hmtx for it.
    const int glyph = stbtt_FindGlyphIndex(&impl->info, int(codepoint));
    return glyph >= 0 && glyph < impl->info.numGlyphs ? glyph : 0;
}

bool Font::HasGlyph(uint32_t codepoint) const {
    return GlyphIndex(codepoint) != 0;
}

void Font::NoteIfMissing(uint32_t codepoint) const {
    // The insert runs only for an absent code point, and its second is false when the set already
    // held it, so one step both tests and records.
    if (HasGlyph(codepoint) || !missingLogged.insert(codepoint).second) return;
    Log::Error(Format("render: %s has no glyph for U+%04X, drawn as its missing box (logged once; "
                      "a font cut by tools/subset_fonts.py keeps only what the sources use)",
                      name.c_str(), codepoint));
}

int Font::RasterBucket(float pixelSize) {
    // The sizes must stay in ascending order, as the first one large enough wins: 18 gives 20, and
    // 25 gives 32. Above 256 the last size is used and the glyph is drawn enlarged.
    for (int px : RASTER_SIZES_PX)
        if (float(px) >= pixelSize) return px;
    return RASTER_SIZES_PX[std::size(RASTER_SIZES_PX) - 1];
}

const GlyphImage* Font::Glyph(uint32_t codepoint, float pixelSize) {
    int rasterPx = RasterBucket(pixelSize);
    // The bucket is at most 256 and so fits the low 16 bits: U+0041 at 32 px has the key 0x410020.
    uint64_t key = uint64_t(codepoint) << 16 | uint64_t(rasterPx);
    if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
    NoteIfMissing(codepoint);

    float scale = stbtt_ScaleForMappingEmToPixels(&impl->info, float(rasterPx));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const int index = GlyphIndex(codepoint);
    stbtt_GetGlyphBitmapBox(&impl->info, index, scale, scale, &x0, &y0, &x1, &y1);
    GlyphImage glyph;
    glyph.rasterPx = float(rasterPx);
    glyph.box = RectF{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
    // A glyph without ink, such as a space, skips the atlas but is still cached, with textureId 0.
    if (x1 > x0 && y1 > y0) {
        int w = x1 - x0, h = y1 - y0;
        // Asked before rasterising: a damaged font's glyph box may span thousands of ems, which
        // would take seconds and gigabytes to fill for a glyph no atlas page holds.
        std::optional<AtlasSlot> slot;
        if (int64_t(w) <= kMaxGlyphPx && int64_t(h) <= kMaxGlyphPx) {
            std::vector<unsigned char> coverage(size_t(w) * size_t(h));
            stbtt_MakeGlyphBitmap(&impl->info, coverage.data(), w, h, w, scale, scale, index);
            slot = atlas.Add(WhiteFromCoverage(coverage.data(), w, h));
        }
        // An empty slot means either that the box was too large to try or that the atlas refused
        // the bitmap.
        if (!slot) {
            Log::Error(Format("render: glyph U+%04X of %s at %d px does not fit the atlas",
                              codepoint, name.c_str(), rasterPx));
            return nullptr;
        }
        glyph.textureId = slot->textureId;
        glyph.uv = slot->uv;
    }
    // unordered_map leaves its elements in place when it grows, so pointers handed out earlier
    // survive later insertions.
    return &glyphs.emplace(key, glyph).first->second;
}

Bitmap Font::RasterizeCentred(uint32_t codepoint, int sizePx, float fill) const {
    Bitmap out(sizePx, sizePx);
    NoteIfMissing(codepoint);
    const int index = GlyphIndex(codepoint);
    int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
    if (!stbtt_GetGlyphBox(&impl->info, index, &ix0, &iy0, &ix1, &iy1) || ix1 <= ix0 ||
        iy1 <= iy0) {
        // For glyph 0 NoteIfMissing has already dealt with the code point, so no second line is
        // logged.
        if (index != 0)
            Log::Error(Format("render: glyph U+%04X of %s has no ink", codepoint, name.c_str()));
        return out;
    }
    // The longer side of the ink decides: a box of 1000 by 600 units with sizePx 64 and fill 0.8
    // is scaled by 0.0512, to about 51 by 31 pixels.
    float scale = fill * float(sizePx) / float(std::max(ix1 - ix0, iy1 - iy0));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl->info, index, scale, scale, &x0, &y0, &x1, &y1);
    // The bitmap box is rounded outwards to whole pixels, so with fill near 1 it can exceed the
    // square and is cut to it.
    int w = std::min(x1 - x0, sizePx), h = std::min(y1 - y0, sizePx);
    std::vector<unsigned char> coverage(size_t(w) * size_t(h));
    stbtt_MakeGlyphBitmap(&impl->info, coverage.data(), w, h, w, scale, scale, index);
    out.Blit(WhiteFromCoverage(coverage.data(), w, h), (sizePx - w) / 2, (sizePx - h) / 2);
    return out;
}

}  // namespace rungle
