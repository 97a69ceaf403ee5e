/*
 * Breaks rich text into lines of positioned letters and pictures, then measures them, tests them
 * against a box or turns them into textured quads. Each public call parses the text and builds its
 * lines afresh, so measuring, fitting and drawing share the same breaking rules and agree when
 * given the same style, width and pictures. Positions within a line start at 0; alignment and the
 * box's place are added only when quads are made. Nothing is kept between calls here.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/render/RichText.h"

namespace rungle {

namespace {

// One thing on a line: a letter or an inline picture, with its pen position.
struct Item {
    uint32_t codepoint = 0;  // 0 for a picture
    // Index into the caller's pictures, or -1 for a letter.
    int sprite = -1;
    float x = 0.0f;
    float advance = 0.0f;
};

struct Line {
    std::vector<Item> items;
    float width = 0.0f;  // without trailing spaces
};

// Decodes one code point and advances pos; malformed bytes give U+FFFD.
uint32_t NextCodepoint(std::string_view s, size_t& pos) {
    // The caller must ensure pos is inside the string. At least one byte is consumed each time, so
    // a decoding loop always ends.
    unsigned char c = static_cast<unsigned char>(s[pos++]);
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xE  ? 2
                : (c >> 3) == 0x1E ? 3
                                   : -1;
    if (extra < 0) return 0xFFFD;
    // The mask drops the length bits of the first byte. E2 82 AC starts as 2, becomes 0x82 and
    // then 0x20AC.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks the sequence is not consumed, so it is decoded afresh: C3 41 gives
        // U+FFFD and then 'A'.
        if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) return 0xFFFD;
        cp = cp << 6 | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    }
    return cp;
}

// Turns runs into lines, wrapping greedily at spaces; a word wider than the line is cut.
class LineBuilder {
public:
    // Starts with one empty line, so lines.back() is valid from the first item and empty text
    // still counts as a line. The style is held by reference and the pictures as a span, so both
    // must outlive the builder.
    LineBuilder(const TextStyle& style, float maxWidth, std::span<const Picture* const> pictures)
        : style(style), maxWidth(maxWidth), pictures(pictures), lines(1) {}

    std::vector<Line> Build(const std::vector<RichRun>& runs) {
        for (const RichRun& run : runs) {
            if (run.kind == RichRun::Kind::LineBreak) Break();
            if (run.kind == RichRun::Kind::Sprite) AddSprite(run.spriteIndex);
            if (run.kind != RichRun::Kind::Text) continue;
            for (size_t pos = 0; pos < run.text.size();) AddLetter(NextCodepoint(run.text, pos));
        }
        // Hands the lines away, so a builder serves for one Build.
        return std::move(lines);
    }

    /// A word was wider than the line and broken inside.
    bool cut = false;

private:
    void Break() {
        lines.emplace_back();
        // Zero means no left neighbour, so no kerning reaches across the break.
        previous = 0;
    }

    void AddLetter(uint32_t cp) {
        // A newline character in the text breaks the line just as a tag does.
        if (cp == '\n') return Break();
        float kern = previous ? style.font->Kerning(previous, cp, style.size) : 0.0f;
        Place({cp, -1, 0.0f, style.font->Advance(cp, style.size)}, kern);
        previous = cp;
    }

    void AddSprite(int index) {
        // The index is in range because the parser was given the size of this same span.
        const Picture* picture = pictures[size_t(index)];
        if (!picture) {  // a name the library did not know: show the tag, as for a bad index
            for (char c : "<sprite=" + std::to_string(index) + ">") AddLetter(uint32_t(c));
            return;
        }
        // A picture is as tall as the font's ascent plus descent, and its aspect ratio sets the
        // advance.
        float height = style.font->Ascent(style.size) + style.font->Descent(style.size);
        Place({0, index, 0.0f, height * picture->Aspect()}, 0.0f);
        previous = 0;
    }

    void Place(Item item, float kern) {
        Line* line = &lines.back();
        float x =
            line->items.empty() ? 0.0f : line->items.back().x + line->items.back().advance + kern;
        // Spaces never start a wrap; they may hang past the edge. An empty line takes any item
        // however wide, so an oversized letter or picture is still placed.
        if (Wraps() && item.codepoint != ' ' && x + item.advance > maxWidth &&
            !line->items.empty()) {
            WrapLastWord();
            line = &lines.back();
            // The position must be worked out again, because the item now follows the moved word
            // or opens an empty line.
            x = line->items.empty() ? 0.0f : line->items.back().x + line->items.back().advance;
        }
        item.x = x;
        line->items.push_back(item);
        // Only items other than spaces extend the width, so trailing spaces do not disturb
        // alignment or fitting.
        if (item.codepoint != ' ') line->width = x + item.advance;
    }

    // Moves the unfinished word at the end of the line onto a new line; a line that is one
    // word only is cut where it is.
    void WrapLastWord() {
        // This reference dies when a line is appended below, so all work on the full line must
        // come before that.
        Line& full = lines.back();
        auto space = std::find_if(full.items.rbegin(), full.items.rend(),
                                  [](const Item& i) { return i.codepoint == ' '; });
        if (space == full.items.rend()) {  // one word fills the line: cut it here
            cut = true;
            lines.emplace_back();
            return;
        }
        // The base of a reverse iterator is the item after the space found: in "one two" the copy
        // starts at 't'. If the line ends in a space, the word is empty and only the new item
        // moves down.
        std::vector<Item> word(space.base(), full.items.end());
        full.items.erase(space.base(), full.items.end());
        while (!full.items.empty() && full.items.back().codepoint == ' ') full.items.pop_back();
        // Place had counted the moved letters, so the width is taken again from what remains.
        full.width = full.items.empty() ? 0.0f : full.items.back().x + full.items.back().advance;
        lines.emplace_back();
        // Rebases the word to start at 0: letters at 40 and 50 move to 0 and 10.
        float shift = word.empty() ? 0.0f : word.front().x;
        for (Item& i : word) i.x -= shift;
        lines.back().items = std::move(word);
        Line& next = lines.back();
        next.width = next.items.empty() ? 0.0f : next.items.back().x + next.items.back().advance;
    }

    // A width of zero or less turns wrapping off, leaving only explicit breaks.
    bool Wraps() const { return style.wrap && maxWidth > 0.0f; }

    const TextStyle& style;
    float maxWidth;
    std::span<const Picture* const> pictures;
    std::vector<Line> lines;
    uint32_t previous = 0;  // for kerning
};

struct Lines {
    std::vector<Line> lines;
    bool cut = false;
};

Lines BuildLines(std::string_view text, const TextStyle& style, float maxWidth,
                 std::span<const Picture* const> pictures) {
    LineBuilder builder(style, maxWidth, pictures);
    // Build must run before cut is read, since wrapping sets it.
    std::vector<Line> lines = builder.Build(RichText::Parse(text, int(pictures.size())));
    return {std::move(lines), builder.cut};
}

float Widest(const std::vector<Line>& lines) {
    float width = 0.0f;
    for (const Line& line : lines) width = std::max(width, line.width);
    return width;
}

// Rounding of the pen positions, far under a window pixel, is no overflow.
constexpr float kFitSlack = 0.01f;

float BlockHeight(const TextStyle& style, size_t lineCount) {
    const Font& f = *style.font;
    // The first line takes ascent plus descent and each further one adds a line step. With ascent
    // 8, descent 2 and a step of 12, three lines are 34 high. lineCount must be at least 1, as the
    // unsigned subtraction would wrap at 0.
    return f.Ascent(style.size) + f.Descent(style.size) +
           float(lineCount - 1) * f.LineHeight(style.size) * style.lineSpacing;
}

float AlignOffset(float free, int align) {
    // 0 aligns to the start, 1 to the middle and other values to the end, which the alignment
    // enums must match. Negative free space is allowed: 120 centred in 100 starts at -10 and
    // overhangs both sides equally.
    return align == 0 ? 0.0f : align == 1 ? free * 0.5f : free;
}

void EmitGlyph(const Item& item, Vec2 pen, const TextStyle& style, float pixelSize,
               TextBlock& block) {
    const GlyphImage* glyph = style.font->Glyph(item.codepoint, pixelSize);
    // Nothing is drawn here, but the item's advance has already reserved its space.
    if (!glyph || glyph->textureId == 0) return;
    // Converts raster pixels to layout units: at style size 20 and raster size 40, a box 30 wide
    // becomes 15.
    float k = style.size / glyph->rasterPx;
    RectF rect{pen.x + glyph->box.x * k, pen.y + glyph->box.y * k, glyph->box.w * k,
               glyph->box.h * k};
    block.quads.push_back({rect, glyph->uv, glyph->textureId, style.color});
}

void EmitSprite(const Item& item, Vec2 pen, const TextStyle& style, const Picture& picture,
                TextBlock& block) {
    float top = pen.y - style.font->Ascent(style.size);
    float height = style.font->Ascent(style.size) + style.font->Descent(style.size);
    Rgba8 tint = style.spriteTint;
    // Multiplies the two alphas as fractions of 255, so pictures fade with the text while keeping
    // their own tint; 255 with 255 stays 255.
    tint.a = uint8_t((int(tint.a) * int(style.color.a) + 127) / 255);
    block.quads.push_back(
        {{pen.x, top, item.advance, height}, picture.uv, picture.textureId, tint});
}

}  // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth,
                         std::span<const Picture* const> pictures) {
    if (!style.font) return {};
    std::vector<Line> lines = BuildLines(text, style, maxWidth, pictures).lines;
    return {Widest(lines), BlockHeight(style, lines.size())};
}

int TextLayout::LineCount(std::string_view text, const TextStyle& style, float maxWidth,
                          std::span<const Picture* const> pictures) {
    return style.font ? int(BuildLines(text, style, maxWidth, pictures).lines.size()) : 0;
}

bool TextLayout::Fits(std::string_view text, const TextStyle& style, Vec2 boxSize,
                      std::span<const Picture* const> pictures, FitBy by, int maxLines) {
    // With no font Layout draws nothing, so there is nothing to overflow.
    if (!style.font) return true;
    Lines built = BuildLines(text, style, boxSize.x, pictures);
    // A word broken inside counts as not fitting, even if its pieces are narrow enough.
    if (built.cut || Widest(built.lines) > boxSize.x + kFitSlack) return false;
    // A maxLines of 0 or less sets no limit.
    if (maxLines > 0 && built.lines.size() > size_t(maxLines)) return false;
    const float height = BlockHeight(style, built.lines.size());
    if (by == FitBy::Lines) return height <= boxSize.y + kFitSlack;
    const Font& font = *style.font;
    // Measured from the box's own top edge, with the same alignment and line step as Layout, so
    // the ink is tested where it would be drawn.
    const float top = AlignOffset(boxSize.y - height, int(style.vAlign));
    const float lineStep = font.LineHeight(style.size) * style.lineSpacing;
    for (size_t n = 0; n < built.lines.size(); ++n) {
        const float baseline = top + font.Ascent(style.size) + float(n) * lineStep;
        for (const Item& item : built.lines[n].items) {
            const Vec2 reach = item.sprite >= 0 ? Vec2{font.Ascent(style.size), font.Descent(style.size)}
                                                : font.InkReach(item.codepoint, style.size);
            // Items without ink cannot overflow, so a blank one beyond the edge does not fail the
            // test.
            if (reach.x == 0 && reach.y == 0) continue;
            // reach.x is the extent above the baseline and reach.y the extent below it.
            if (baseline - reach.x < -kFitSlack || baseline + reach.y > boxSize.y + kFitSlack) return false;
        }
    }
    return true;
}

TextBlock TextLayout::Layout(std::string_view text, const TextStyle& style, RectF box,
                             std::span<const Picture* const> pictures, float pixelsPerUnit) {
    TextBlock block;
    if (!style.font) {
        Log::Error("render: text laid out without a font, nothing drawn");
        return block;
    }
    Lines built = BuildLines(text, style, box.w, pictures);
    const std::vector<Line>& lines = built.lines;
    const Font& font = *style.font;
    float height = BlockHeight(style, lines.size());
    float top = box.y + AlignOffset(box.h - height, int(style.vAlign));
    float lineStep = font.LineHeight(style.size) * style.lineSpacing;
    // Affects only the size glyphs are rasterised at; quads stay in the units of the box.
    float pixelSize = style.size * pixelsPerUnit;
    // Starts at the right edge, which no line's start exceeds, so the first line replaces it or
    // equals it.
    float widest = 0.0f, left = box.Right();

    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        // Each line is aligned by its own width, so centred lines of different lengths start at
        // different places.
        float x0 = box.x + AlignOffset(box.w - line.width, int(style.hAlign));
        float baseline = top + font.Ascent(style.size) + float(n) * lineStep;
        widest = std::max(widest, line.width);
        left = std::min(left, x0);
        for (const Item& item : line.items) {
            Vec2 pen{x0 + item.x, baseline};
            if (item.sprite >= 0)
                EmitSprite(item, pen, style, *pictures[size_t(item.sprite)], block);
            else if (item.codepoint != ' ')
                EmitGlyph(item, pen, style, pixelSize, block);
        }
    }
    block.lineCount = int(lines.size());
    block.cut = built.cut;
    // The bounds come from line widths and font metrics, so ink that reaches beyond those metrics
    // is not included.
    block.bounds = {lines.empty() ? box.x : left, top, widest, height};
    return block;
}

}  // namespace rungle
