#pragma once
// Font: one TrueType font file, its metrics and its glyphs rasterized on demand (stb_truetype)
// into a glyph atlas of its own. Glyphs are drawn scaled: each is rasterized at the smallest of a
// few fixed pixel sizes at or above the size it is drawn at, so text stays crisp from small labels
// to large titles. Metrics are linear in the size and never depend on rasterization, so layout is
// the same in every backend. Knows nothing of layout, rich text or backends.
//
// Sizes are em sizes (what a typographer calls the font size), in any unit: pass reference units
// to get reference units back.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/Atlas.h"

namespace rungle {

/// A rasterized glyph on the atlas, with its box relative to the pen on the baseline (y down).
struct GlyphImage {
    int textureId = 0;  ///< 0 for glyphs with no ink (space)
    RectF uv;           ///< on the glyph atlas page
    RectF box;          ///< in pixels of rasterPx, relative to the pen; y < 0 is above the baseline
    float rasterPx = 0.0f;  ///< the em size it was rasterized at; scale box by size / rasterPx
};

class Font {
public:
    ~Font();
    /// Reads and parses a .ttf file. nullptr and a log line if it cannot be read or parsed.
    static std::unique_ptr<Font> Load(const std::string& path, TextureStore& store);

    const std::string& Name() const { return name; }  ///< file name without folder, for logs

    /// Distance from the baseline up to the top of the tallest letters, at em size `size`.
    float Ascent(float size) const { return float(ascentUnits) * UnitScale(size); }
    /// Distance from the baseline down to the lowest descender, positive.
    float Descent(float size) const { return float(-descentUnits) * UnitScale(size); }
    float LineGap(float size) const { return float(lineGapUnits) * UnitScale(size); }
    /// Baseline to baseline: ascent + descent + line gap.
    float LineHeight(float size) const { return Ascent(size) + Descent(size) + LineGap(size); }
    float Advance(uint32_t codepoint, float size) const;
    /// Extra advance between two letters (usually negative or 0).
    float Kerning(uint32_t left, uint32_t right, float size) const;
    bool HasGlyph(uint32_t codepoint) const;
    /// How far the glyph's ink reaches above the baseline (x) and below it (y), from its outline
    /// box without rasterizing; (0, 0) for a glyph with no ink.
    Vec2 InkReach(uint32_t codepoint, float size) const;

    /// The glyph rasterized for drawing at `pixelSize` pixels per em. Rasterized on first use;
    /// nullptr if it does not fit the atlas (logged). Missing code points give the font's
    /// "missing" box, and one error line per code point for the life of the font (so a letter
    /// the font lacks, or that the build's font cut dropped, shows in every run's log once).
    const GlyphImage* Glyph(uint32_t codepoint, float pixelSize);

    /// The glyph alone as a white bitmap (coverage in alpha), centred in a square of sizePx
    /// and scaled so its ink fills `fill` of it (0..1). For icon pictures. A code point the font
    /// lacks gives its missing box and the same one error line as Glyph.
    Bitmap RasterizeCentred(uint32_t codepoint, int sizePx, float fill = 0.8f) const;

private:
    Font(std::string name, std::vector<uint8_t> data, TextureStore& store);
    bool Init();
    float UnitScale(float size) const { return size * emScale; }
    static int RasterBucket(float pixelSize);
    /// The glyph stb draws for the code point; 0 (the missing glyph) for one the font lacks.
    int GlyphIndex(uint32_t codepoint) const;
    /// Logs "has no glyph" the first time a code point the font lacks is drawn.
    void NoteIfMissing(uint32_t codepoint) const;

    struct Impl;  // stb's font info, kept out of this header
    std::unique_ptr<Impl> impl;
    std::string name;
    std::vector<uint8_t> data;
    Atlas atlas;
    float emScale = 0.0f;  // em size 1 in font units
    int ascentUnits = 0, descentUnits = 0, lineGapUnits = 0;
    std::unordered_map<uint64_t, GlyphImage> glyphs;  // key: codepoint << 16 | raster size
    mutable std::unordered_set<uint32_t> missingLogged;  // code points already reported
};

}  // namespace rungle
