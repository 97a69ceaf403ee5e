#include "platform/render/FontCheckGpos.h"

#include <optional>

namespace rungle {
namespace {

// The only value records stb reads: an x advance for the first glyph, nothing for the second.
constexpr uint32_t kXAdvance = 4;

class Gpos {
public:
    Gpos(const FontBytes& font, FontRange table) : r(font), end(table.offset + table.length) {}

    /// `length` bytes at `at` lie inside the table.
    bool Fits(std::size_t at, std::size_t length) const { return at <= end && length <= end - at; }
    uint32_t U16(std::size_t at) const { return r.U16(at); }

    /// The highest coverage index the table can give stb's binary search; nullopt when it gives
    /// none (an empty table, or a format stb does not read), `why` set when it runs past the table.
    std::optional<uint32_t> MaxCoverageIndex(std::size_t at, std::string& why) const {
        if (!Fits(at, 2)) return why = "a coverage table lies past it", std::nullopt;
        const uint32_t format = U16(at);
        if (format != 1 && format != 2) return std::nullopt;
        if (!Fits(at, 4)) return why = "a coverage table lies past it", std::nullopt;
        const uint32_t count = U16(at + 2);
        if (!Fits(at + 4, std::size_t(count) * (format == 1 ? 2 : 6))) return why = "a coverage table runs past it", std::nullopt;
        if (format == 1) return count == 0 ? std::nullopt : std::optional<uint32_t>(count - 1);
        std::optional<uint32_t> highest;
        for (uint32_t i = 0; i < count; ++i) {
            const std::size_t range = at + 4 + 6 * std::size_t(i);
            const uint32_t first = U16(range), last = U16(range + 2), index = U16(range + 4);
            if (last >= first && (!highest || index + (last - first) > *highest)) highest = index + (last - first);
        }
        return highest;
    }

    /// stb reads two bytes of any class definition, and the whole of formats 1 and 2.
    std::string CheckClassDef(std::size_t at) const {
        if (!Fits(at, 2)) return "a class definition lies past it";
        switch (U16(at)) {
            case 1: return Fits(at, 6) && Fits(at + 6, 2 * std::size_t(U16(at + 4))) ? "" : "a class definition runs past it";
            case 2: return Fits(at, 4) && Fits(at + 4, 6 * std::size_t(U16(at + 2))) ? "" : "a class definition runs past it";
            default: return {};
        }
    }

    std::string CheckPairSets(std::size_t table, uint32_t maxCoverage) const {
        if (!Fits(table, 10)) return "its header runs past it";
        const uint32_t sets = U16(table + 8);
        // stb reads the pair set's offset before it compares the index with the count.
        if (maxCoverage >= sets) return "its coverage names more glyphs than it has pair sets";
        if (!Fits(table + 10, 2 * std::size_t(sets))) return "its pair set offsets run past it";
        for (uint32_t i = 0; i < sets; ++i) {
            const std::size_t set = table + U16(table + 10 + 2 * std::size_t(i));
            if (!Fits(set, 2) || !Fits(set + 2, 4 * std::size_t(U16(set)))) return "a pair set runs past it";
        }
        return {};
    }

    std::string CheckClassPairs(std::size_t table) const {
        if (!Fits(table, 16)) return "its header runs past it";
        if (std::string why = CheckClassDef(table + U16(table + 8)); !why.empty()) return why;
        if (std::string why = CheckClassDef(table + U16(table + 10)); !why.empty()) return why;
        const std::size_t classes1 = U16(table + 12), classes2 = U16(table + 14);
        return Fits(table + 16, 2 * classes1 * classes2) ? "" : "its class records run past it";
    }

    std::string CheckPairSubtable(std::size_t table) const {
        if (!Fits(table, 4)) return "a subtable lies past it";
        std::string why;
        const std::optional<uint32_t> maxCoverage = MaxCoverageIndex(table + U16(table + 2), why);
        if (!why.empty() || !maxCoverage) return why;  // no glyph covered: stb reads no further
        const uint32_t format = U16(table);
        if (format != 1 && format != 2) return {};
        if (!Fits(table, 8)) return "its value formats run past it";
        if (U16(table + 4) != kXAdvance || U16(table + 6) != 0) return {};
        return format == 1 ? CheckPairSets(table, *maxCoverage) : CheckClassPairs(table);
    }

    std::string CheckLookup(std::size_t lookup) const {
        if (!Fits(lookup, 6)) return "a lookup lies past it";
        if (U16(lookup) != 2) return {};  // stb reads only pair adjustment
        const uint32_t subtables = U16(lookup + 4);
        if (!Fits(lookup + 6, 2 * std::size_t(subtables))) return "a lookup's subtable offsets run past it";
        for (uint32_t i = 0; i < subtables; ++i)
            if (std::string why = CheckPairSubtable(lookup + U16(lookup + 6 + 2 * std::size_t(i))); !why.empty())
                return "pair adjustment: " + why;
        return {};
    }

private:
    const FontBytes& r;
    const std::size_t end;
};

}  // namespace

std::string FontCheckGpos::Problem(const FontBytes& font, FontRange table) {
    const Gpos gpos(font, table);
    const std::size_t at = table.offset;
    std::string why;
    if (!gpos.Fits(at, 4)) {
        why = "its header runs past it";
    } else if (gpos.U16(at) != 1 || gpos.U16(at + 2) != 0) {
        return {};  // stb kerns only with version 1.0
    } else if (!gpos.Fits(at, 10)) {
        why = "its header runs past it";
    } else {
        const std::size_t list = at + gpos.U16(at + 8);
        const uint32_t lookups = gpos.Fits(list, 2) ? gpos.U16(list) : 0;
        if (!gpos.Fits(list, 2) || !gpos.Fits(list + 2, 2 * std::size_t(lookups))) why = "its lookup list runs past it";
        for (uint32_t i = 0; why.empty() && i < lookups; ++i) why = gpos.CheckLookup(list + gpos.U16(list + 2 + 2 * std::size_t(i)));
    }
    return why.empty() ? why : "GPOS: " + why;
}

}  // namespace rungle
