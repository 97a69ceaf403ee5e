/*
 * Walks the bytes of a TrueType font and returns the first inconsistency as text, or an empty
 * string when it finds none. Problem goes from the outside in: the table directory, the needed
 * tables, each glyph's range, the metrics, the character map, kerning and GPOS, and last the
 * outlines. The order matters, because the reads have no bounds test of their own and later steps
 * rely on lengths proved earlier. CheckGlyph and CheckCompositeGlyph call each other to follow
 * components, sharing one state vector.
 */
#include "platform/render/FontCheck.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "platform/render/FontBytes.h"
#include "platform/render/FontCheckGpos.h"

namespace rungle {
namespace {

using Range = FontRange;
using Reader = FontBytes;

struct Tables {
    std::map<std::string, Range> byTag;
    std::optional<Range> Find(const char* tag) const {
        auto it = byTag.find(tag);
        return it == byTag.end() ? std::nullopt : std::optional<Range>(it->second);
    }
};

/// The glyph's byte range inside glyf, from loca.
struct Glyphs {
    const Reader& r;
    Range glyf, loca;
    bool longOffsets = false;
    uint32_t count = 0;

    // Entry n of loca is where a glyph starts and entry n + 1 where it ends, so loca needs one
    // entry more than there are glyphs. The short format stores half the offset: entries 100 and
    // 130 mean bytes 200 to 260. If the end lies before the start, the length wraps to a huge
    // number, which Problem rejects against the size of glyf.
    Range Of(uint32_t glyph) const {
        auto at = [&](uint32_t i) -> std::size_t {
            return longOffsets ? r.U32(loca.offset + 4 * i) : std::size_t(r.U16(loca.offset + 2 * i)) * 2;
        };
        const std::size_t start = at(glyph), end = at(glyph + 1);
        return {glyf.offset + start, end - start};
    }
};

std::string CheckSimpleGlyph(const Reader& r, Range g, int contours) {
    std::size_t p = g.offset + 10;
    const std::size_t end = g.offset + g.length;
    // The two extra bytes are the instruction length, read after the contour ends.
    if (p + 2 * std::size_t(contours) + 2 > end) return "contour ends";
    uint32_t points = 0;
    for (int c = 0; c < contours; ++c) {
        // Each entry is the index of the contour's last point, so adding 1 gives the points so
        // far: ends 3 and 7 make 4, then 8.
        const uint32_t last = r.U16(p + 2 * std::size_t(c)) + 1;
        if (last < points) return "contour ends out of order";
        points = last;
    }
    // A contour starting at the last point: stb looks one point past it when that point is off
    // the curve, one past its array. Contours start at 0 and after each end.
    bool lastStartsContour = points == 1;
    // The next contour starts at this end plus 1, and the last point is points - 1. With ends 3
    // and 4 there are 5 points, and 3 + 2 == 5 shows that the second contour starts at the last
    // point.
    for (int c = 0; c + 1 < contours; ++c) lastStartsContour |= r.U16(p + 2 * std::size_t(c)) + 2 == points;
    p += 2 * std::size_t(contours);
    const std::size_t instructions = r.U16(p);
    // The skip may carry p past the end; the tests in the flag loop and the final coordinate test
    // catch that.
    p += 2 + instructions;
    std::size_t xBytes = 0, yBytes = 0;
    for (uint32_t n = 0; n < points;) {
        if (p >= end) return "flags";
        const uint32_t flags = r.U8(p++);
        uint32_t repeat = 1;
        if (flags & 8) {
            if (p >= end) return "flag repeat";
            repeat += r.U8(p++);
        }
        if (repeat > points - n) repeat = points - n;  // stb stops at the point count as well
        if (n + repeat == points && lastStartsContour && !(flags & 1)) return "a contour of one point off the curve ends it";
        // A short coordinate takes one byte, one equal to the previous takes none, and otherwise
        // it takes two. Flag 0x12 over 3 points adds 3 bytes for x and, with neither y bit set, 6
        // for y.
        xBytes += repeat * ((flags & 2) ? 1 : (flags & 16) ? 0 : 2);
        yBytes += repeat * ((flags & 4) ? 1 : (flags & 32) ? 0 : 2);
        n += repeat;
    }
    // stb reads a flag byte ahead of each point, so the flags may run one byte past the last.
    if (p + xBytes + yBytes > end) return "coordinates";
    return {};
}

std::string CheckGlyph(const Glyphs& glyphs, uint32_t glyph, int depth, std::vector<uint8_t>& state);

std::string CheckCompositeGlyph(const Glyphs& glyphs, Range g, int depth, std::vector<uint8_t>& state) {
    const Reader& r = glyphs.r;
    std::size_t p = g.offset + 10;
    const std::size_t end = g.offset + g.length;
    // Each round moves p on by at least 6 bytes, so the loop ends even if the continuation bit is
    // set throughout.
    for (bool more = true; more;) {
        if (p + 4 > end) return "component header";
        const uint32_t flags = r.U16(p), component = r.U16(p + 2);
        // The size of a component record depends on its flags: 0x29 means 4 bytes of header, 4 of
        // arguments and 2 for a single scale, 10 in all, with another component to follow.
        p += 4 + ((flags & 1) ? 4 : 2);
        if (flags & 8) p += 2;
        else if (flags & 0x40) p += 4;
        else if (flags & 0x80) p += 8;
        if (p > end) return "component arguments";
        // Must come before CheckGlyph, which uses the number as an index into state and loca.
        if (component >= glyphs.count) return "a component names no glyph";
        if (std::string why = CheckGlyph(glyphs, component, depth + 1, state); !why.empty()) return why;
        more = flags & 0x20;
    }
    return {};
}

/// state: 0 unseen, 1 being checked (a component cycle when met again), 2 sound.
std::string CheckGlyph(const Glyphs& glyphs, uint32_t glyph, int depth, std::vector<uint8_t>& state) {
    if (state[glyph] == 2) return {};
    if (state[glyph] == 1 || depth > 16) return "composite glyphs refer to each other in a cycle";
    const Range g = glyphs.Of(glyph);
    // Two equal loca entries mean a glyph without an outline, such as a space; it has no header to
    // read.
    if (g.length == 0) {
        state[glyph] = 2;
        return {};
    }
    if (g.length < 10) return "glyph header";
    state[glyph] = 1;
    // The count is signed: a negative value marks a composite glyph.
    const int contours = int16_t(glyphs.r.U16(g.offset));
    std::string why = contours >= 0 ? CheckSimpleGlyph(glyphs.r, g, contours)
                                    : CheckCompositeGlyph(glyphs, g, depth, state);
    state[glyph] = why.empty() ? 2 : 1;
    // Each level adds its own number, so a fault in a component reads like "glyph 7: glyph 3:
    // flags".
    return why.empty() ? why : "glyph " + std::to_string(glyph) + ": " + why;
}

/// stb finds a code point's segment by a binary search steered by the subtable's own search
/// fields, not by its segment count: with the fields damaged it reads past the segments. The
/// farthest segment it can reach is rangeShift plus every step the search may take.
std::string CheckSegmentSearch(const Reader& r, std::size_t at, std::size_t segs) {
    if (segs == 0) return "a cmap subtable has no segments";
    // The fields hold byte offsets over 2-byte entries, hence the halving. For 5 segments the
    // usual values 8, 2 and 2 give a range of 4, 2 steps and a shift of 1, reaching 1 + 2 + 1 = 4,
    // the last segment. Beyond 16 steps a 16-bit range has shrunk to 0, so the cap loses nothing
    // and keeps the shift count valid.
    const std::size_t searchRange = r.U16(at + 8) / 2, steps = std::min<uint32_t>(r.U16(at + 10), 16),
                      rangeShift = r.U16(at + 12) / 2;
    std::size_t farthest = rangeShift;
    for (std::size_t k = 1; k <= steps; ++k) farthest += searchRange >> k;
    return farthest < segs ? "" : "a cmap subtable's search fields lead past its segments";
}

std::string CheckCmap(const Reader& r, Range cmap) {
    if (cmap.length < 4) return "cmap is too short";
    const uint32_t count = r.U16(cmap.offset + 2);
    if (4 + 8 * std::size_t(count) > cmap.length) return "cmap's encoding records run past it";
    for (uint32_t i = 0; i < count; ++i) {
        const std::size_t sub = r.U32(cmap.offset + 4 + 8 * i + 4);
        if (sub + 4 > cmap.length) return "a cmap subtable starts past it";
        const std::size_t at = cmap.offset + sub, room = cmap.length - sub;
        // When the room is too small for a format's header, need becomes the header size, so the
        // length fields are read only once they fit and the test after the switch refuses the
        // rest.
        std::size_t need = 0;
        switch (r.U16(at)) {
            case 0: need = room < 4 ? 4 : std::max<std::size_t>(262, r.U16(at + 2)); break;  // stb reads to its length
            case 4: {
                need = room < 14 ? 14 : 16 + 8 * std::size_t(r.U16(at + 6) / 2);
                // Leaves the switch for the size test below, before the segment arrays are read.
                if (need > room) break;
                const std::size_t segs = r.U16(at + 6) / 2;
                if (std::string why = CheckSegmentSearch(r, at, segs); !why.empty()) return why;
                // A segment's glyph ids may sit past the arrays, where its range offset points.
                for (std::size_t i = 0; i < segs; ++i) {
                    const uint32_t endCode = r.U16(at + 14 + 2 * i), startCode = r.U16(at + 16 + 2 * segs + 2 * i);
                    // A range offset counts from its own position in the table. With 5 segments,
                    // the one at index 1 keeps it at byte 48; an offset of 8 and codes 65 to 90
                    // need 48 + 8 + 50 + 2 = 108 bytes.
                    const std::size_t rangeAt = 16 + 6 * segs + 2 * i, rangeOffset = r.U16(at + rangeAt);
                    if (rangeOffset != 0 && endCode >= startCode &&
                        rangeAt + rangeOffset + 2 * std::size_t(endCode - startCode) + 2 > room)
                        return "a cmap segment's glyph ids lie past its table";
                }
                break;
            }
            case 6: need = room < 10 ? 10 : 10 + 2 * std::size_t(r.U16(at + 8)); break;
            case 12:
            case 13: need = room < 16 ? 16 : 16 + 12 * std::size_t(r.U32(at + 12)); break;
            // Here continue moves on to the next encoding record, skipping the size test.
            default: continue;  // formats stb does not read
        }
        if (need > room) return "a cmap subtable runs past its table";
    }
    return {};
}

}  // namespace

std::string FontCheck::Problem(const std::vector<uint8_t>& data) {
    const Reader r(data);
    if (data.size() < 12) return "the file is shorter than a font header";
    const uint32_t tag = r.U32(0);
    // This also turns away font collections and OpenType fonts with CFF outlines, whose tags
    // differ.
    if (tag != 0x00010000u && tag != 0x74727565u /* true */) return "it is not a TrueType font";
    const std::size_t tableCount = r.U16(4);
    if (!r.Fits(12, tableCount * 16)) return "the table directory runs past the file";
    Tables tables;
    for (std::size_t i = 0; i < tableCount; ++i) {
        const std::size_t at = 12 + 16 * i;
        const std::string name(reinterpret_cast<const char*>(&data[at]), 4);
        const Range range{r.U32(at + 8), r.U32(at + 12)};
        if (!r.Fits(range.offset, range.length)) return "table '" + name + "' runs past the file";
        // emplace keeps the first entry when a tag occurs twice, which is also the one stb's table
        // search finds.
        tables.byTag.emplace(name, range);
    }
    const auto head = tables.Find("head"), hhea = tables.Find("hhea"), maxp = tables.Find("maxp"),
               hmtx = tables.Find("hmtx"), cmap = tables.Find("cmap"), loca = tables.Find("loca"),
               glyf = tables.Find("glyf");
    if (!head || !hhea || !maxp || !hmtx || !cmap || !loca || !glyf) return "a table the rasteriser needs is missing";
    // These minimums cover the fixed fields read below: head up to byte 52, hhea up to 36 and maxp
    // up to 6.
    if (head->length < 54 || hhea->length < 36 || maxp->length < 6) return "head, hhea or maxp is too short";
    const uint32_t locFormat = r.U16(head->offset + 50);
    if (locFormat > 1) return "head names an unknown loca format";
    Glyphs glyphs{r, *glyf, *loca, locFormat == 1, r.U16(maxp->offset + 4)};
    if (glyphs.count == 0) return "it has no glyphs";
    if ((std::size_t(glyphs.count) + 1) * (glyphs.longOffsets ? 4 : 2) > loca->length) return "loca is shorter than the glyph count";
    // Every range is tested before any outline is walked, since a composite may jump to any glyph.
    for (uint32_t g = 0; g < glyphs.count; ++g) {
        const Range at = glyphs.Of(g);
        // The length is compared first so that the subtraction in the last test cannot wrap.
        if (at.offset < glyf->offset || at.length > glyf->length || at.offset - glyf->offset > glyf->length - at.length)
            return "glyph " + std::to_string(g) + " lies outside glyf";
    }
    // The first longMetrics glyphs take 4 bytes each, the others 2 for the bearing alone: 100
    // glyphs with 80 long metrics need 320 + 40 = 360 bytes.
    const std::size_t longMetrics = r.U16(hhea->offset + 34);
    if (longMetrics == 0 || longMetrics > glyphs.count ||
        4 * longMetrics + 2 * (glyphs.count - longMetrics) > hmtx->length)
        return "hmtx is shorter than hhea and maxp say";
    if (std::string why = CheckCmap(r, *cmap); !why.empty()) return why;
    // stb reads kerning pairs only from the first subtable, and only when its coverage field is 1;
    // under other values it takes no pairs from the table, so there is nothing to measure.
    if (const auto kern = tables.Find("kern"); kern && kern->length >= 10 && r.U16(kern->offset + 2) >= 1 &&
                                              r.U16(kern->offset + 8) == 1) {
        if (kern->length < 18 || 18 + 6 * std::size_t(r.U16(kern->offset + 10)) > kern->length)
            return "kern's pairs run past it";
    }
    if (const auto gpos = tables.Find("GPOS"))
        if (std::string why = FontCheckGpos::Problem(r, *gpos); !why.empty()) return why;
    // One vector serves the whole loop, so a component shared by many glyphs is walked once.
    std::vector<uint8_t> state(glyphs.count, 0);
    for (uint32_t g = 0; g < glyphs.count; ++g)
        if (std::string why = CheckGlyph(glyphs, g, 0, state); !why.empty()) return why;
    return {};
}

}  // namespace rungle
