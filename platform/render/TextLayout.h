#pragma once
// TextLayout: measures and places a label's rich text in a box — lines, wrapping, alignment,
// inline pictures — and hands back quads to append to a DrawList. All numbers are reference
// units computed from font metrics alone, so every backend gets the same layout. Knows nothing
// of scene objects or backends.
//
//   TextStyle style{&bold, 96.0f, Rgba8::Hex(0x222222FF), HAlign::Center, VAlign::Middle};
//   TextBlock block = TextLayout::Layout("Level 5<br><sprite=0> 120", style, labelRect, {coin});
//   list.AddQuads(block.quads, scaler.Transform());
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/render/Picture.h"

namespace rungle {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    Font* font = nullptr;
    float size = 64.0f;  ///< em size in reference units; 64 is a body label on 1080x1920
    Rgba8 color{0, 0, 0, 255};
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;          ///< break lines at spaces to fit the box width
    float lineSpacing = 1.0f;  ///< multiplies the font's line height
    /// Multiplies inline pictures (white keeps their own colours); the text colour's alpha
    /// fades them as it fades the letters.
    Rgba8 spriteTint{255, 255, 255, 255};
};

struct TextBlock {
    std::vector<TexturedQuad> quads;  ///< glyphs and pictures, reference units
    RectF bounds;  ///< the lines' extent: widest line by ascent-to-descent height
    int lineCount = 0;
    bool cut = false;  ///< a word wider than the box was broken inside
};

class TextLayout {
public:
    /// Width of the widest line and height of all lines, wrapping at maxWidth (<= 0: no
    /// wrapping). pictures: the label's picture set, for <sprite=N>.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth,
                        std::span<const Picture* const> pictures = {});

    /// What must keep inside the box upright: the lines' full height (ascent to descent, the
    /// room a label is designed with), or only the letters' ink (capitals may keep inside a box
    /// a little lower than their line).
    enum class FitBy { Lines, Ink };
    /// True when the text, wrapped at the box's width and aligned in it, keeps inside it: no
    /// line wider, nothing above or below the box, no word broken because it was wider than the
    /// box, and (maxLines > 0) no more than maxLines lines.
    static bool Fits(std::string_view text, const TextStyle& style, Vec2 boxSize,
                     std::span<const Picture* const> pictures = {}, FitBy by = FitBy::Lines,
                     int maxLines = 0);
    /// The number of lines the text takes, wrapped at maxWidth (<= 0: no wrapping).
    static int LineCount(std::string_view text, const TextStyle& style, float maxWidth,
                         std::span<const Picture* const> pictures = {});

    /// Lays the text out in box. pixelsPerUnit (window pixels per reference unit) picks the
    /// raster size of the glyphs: line breaks and pen positions never depend on it, only the
    /// glyph quads' edges, by the raster's rounding (under a window pixel).
    /// Null entries in pictures are kept as text, like an index out of range.
    static TextBlock Layout(std::string_view text, const TextStyle& style, RectF box,
                            std::span<const Picture* const> pictures = {},
                            float pixelsPerUnit = 1.0f);
};

}  // namespace rungle
