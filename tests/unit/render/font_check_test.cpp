// Damaged fonts are refused with the reason before stb_truetype reads them; the game's own fonts
// pass. Random damage must never crash the loader (run under ASan by scripts/test.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "platform/Log.h"
#include "platform/render/FontCheck.h"
#include "tests/unit/render/RenderTestFonts.h"

namespace rungle {
namespace {

// A file that cannot be opened gives an empty vector, not an error, which is why the damage test
// checks the size before it edits any bytes.
std::vector<uint8_t> Bytes(const char* file) {
    std::ifstream in(test::FontPath(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Byte offset of a table's directory entry.
std::size_t Entry(const std::vector<uint8_t>& font, const char* tag) {
    // A TrueType file stores numbers with the high byte first. The table count is at byte 4, and
    // the directory starts at byte 12 with 16 bytes per entry, the tag coming first.
    const std::size_t count = std::size_t(font[4]) << 8 | font[5];
    for (std::size_t i = 0; i < count; ++i)
        if (std::equal(tag, tag + 4, font.begin() + std::ptrdiff_t(12 + 16 * i))) return 12 + 16 * i;
    // No entry can start at 0, so 0 means the tag was not found.
    return 0;
}

// Overwrites four bytes, high byte first, without changing the file's size; `at` and the three
// bytes after it must lie inside the font.
void PutU32(std::vector<uint8_t>& font, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) font[at + std::size_t(i)] = uint8_t(v >> (24 - 8 * i));
}

uint32_t U32(const std::vector<uint8_t>& font, std::size_t at) {
    // Each byte is widened before the shift, since a plain uint8_t would become a signed int and
    // 0x80 or more shifted by 24 would not fit.
    return uint32_t(font[at]) << 24 | uint32_t(font[at + 1]) << 16 | uint32_t(font[at + 2]) << 8 | font[at + 3];
}

uint32_t U16(const std::vector<uint8_t>& font, std::size_t at) { return uint32_t(font[at]) << 8 | font[at + 1]; }
void PutU16(std::vector<uint8_t>& font, std::size_t at, uint32_t v) {
    font[at] = uint8_t(v >> 8);
    font[at + 1] = uint8_t(v);
}

/// Where things sit in GPOS: its lookup list, and a lookup's subtable (Quicksand's first lookup
/// holds one pair-set subtable, format 1; its second lookup's second subtable uses classes, format 2).
/// The first cmap subtable (format 4 in the game's fonts).
std::size_t CmapSubtable(const std::vector<uint8_t>& f) {
    const std::size_t cmap = U32(f, Entry(f, "cmap") + 8);
    return cmap + U32(f, cmap + 8);
}

std::size_t GposLookupList(const std::vector<uint8_t>& f) {
    const std::size_t gpos = U32(f, Entry(f, "GPOS") + 8);
    return gpos + U16(f, gpos + 8);
}
std::size_t GposSubtable(const std::vector<uint8_t>& f, std::size_t lookup, std::size_t subtable) {
    const std::size_t list = GposLookupList(f), at = list + U16(f, list + 2 + 2 * lookup);
    return at + U16(f, at + 6 + 2 * subtable);
}

TEST(FontCheck, TheGamesFontsPass) {
    for (const char* file : {"Quicksand-Bold.ttf", "Quicksand-Medium.ttf", "MaterialIcons-Regular.ttf"})
        EXPECT_EQ(FontCheck::Problem(Bytes(file)), "") << file;
}

TEST(FontCheck, DamageIsRefusedWithWhatIsWrong) {
    const std::vector<uint8_t> good = Bytes("Quicksand-Bold.ttf");
    ASSERT_GT(good.size(), 1000u);
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* says;
    };
    const Case cases[] = {
        {"cut in half", [](auto& f) { f.resize(f.size() / 2); }, "runs past the file"},
        {"glyf offset past the end", [](auto& f) { PutU32(f, Entry(f, "glyf") + 8, uint32_t(f.size())); }, "glyf"},
        {"loca entry past glyf",
         [](auto& f) {
             const std::size_t loca = U32(f, Entry(f, "loca") + 8);
             PutU32(f, loca + 4, 0x7fffffff);  // long offsets in this font, checked below
             f[loca + 2] = 0x7f;               // and as short ones
         },
         "outside glyf"},
        {"hmtx shorter than the metrics", [](auto& f) { PutU32(f, Entry(f, "hmtx") + 12, 8); }, "hmtx"},
        {"cmap subtable past the table",
         [](auto& f) { PutU32(f, U32(f, Entry(f, "cmap") + 8) + 8, 0x00ffffff); }, "cmap"},
        {"not a font", [](auto& f) { f.assign(64, 'x'); }, "not a TrueType font"},
        // Found by tests/fuzz: stb's segment search follows these fields, not the segment count.
        {"cmap search past its segments", [](auto& f) { PutU16(f, CmapSubtable(f) + 12, 0xfffe); }, "search fields"},
        {"cmap search steps past its segments", [](auto& f) { PutU16(f, CmapSubtable(f) + 8, 0xfffe); }, "search fields"},
        // stb_truetype's kerning reads each of these, unchecked, for every pair of letters drawn.
        {"GPOS lookup list past the table", [](auto& f) { PutU16(f, U32(f, Entry(f, "GPOS") + 8) + 8, 0xfffe); }, "GPOS"},
        {"GPOS lookup past the table", [](auto& f) { PutU16(f, GposLookupList(f) + 2, 0xfff0); }, "GPOS"},
        {"GPOS pair set past the table", [](auto& f) { PutU16(f, GposSubtable(f, 0, 0) + 10, 0xfff0); }, "GPOS"},
        {"GPOS pair set longer than the table", [](auto& f) {
             const std::size_t sub = GposSubtable(f, 0, 0);
             PutU16(f, sub + U16(f, sub + 10), 0xffff);
         }, "GPOS"},
        {"GPOS coverage beyond its pair sets", [](auto& f) { PutU16(f, GposSubtable(f, 0, 0) + 8, 1); }, "GPOS"},
        {"GPOS coverage past the table", [](auto& f) { PutU16(f, GposSubtable(f, 0, 0) + 2, 0xfff0); }, "GPOS"},
        {"GPOS class records past the table", [](auto& f) { PutU16(f, GposSubtable(f, 1, 1) + 12, 0xffff); }, "GPOS"},
        {"GPOS class definition past the table", [](auto& f) { PutU16(f, GposSubtable(f, 1, 1) + 10, 0xfff0); }, "GPOS"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> font = good;
        c.damage(font);
        const std::string why = FontCheck::Problem(font);
        EXPECT_NE(why.find(c.says), std::string::npos) << c.name << ": " << why;
    }
}

// Found by tests/fuzz: the check cannot follow every code point through a cmap, and stb reads
// hmtx for whatever glyph number the cmap gives.
TEST(FontCheck, ACodePointMappedPastTheLastGlyphDrawsAsMissing) {
    std::vector<uint8_t> font = Bytes("Quicksand-Bold.ttf");
    const std::size_t sub = CmapSubtable(font), segs = U16(font, sub + 6) / 2;
    std::size_t seg = 0;
    while (seg < segs && U16(font, sub + 14 + 2 * seg) < 'A') ++seg;  // the segment ending at or after 'A'
    ASSERT_LT(seg, segs);
    ASSERT_LE(U16(font, sub + 16 + 2 * segs + 2 * seg), uint32_t('A'));
    PutU16(font, sub + 16 + 6 * segs + 2 * seg, 0);                     // no glyph id array: start + delta
    PutU16(font, sub + 16 + 4 * segs + 2 * seg, (0xfff0 - 'A') & 0xffff);  // 'A' names glyph 65520
    ASSERT_EQ(FontCheck::Problem(font), "");
    const std::string path = ::testing::TempDir() + "font-past-last-glyph.ttf";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(font.data()), std::streamsize(font.size()));
    TextureStore store;
    Log::SetEcho(false);
    auto loaded = Font::Load(path, store);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->HasGlyph('A'));
    EXPECT_EQ(loaded->Advance('A', 48), loaded->Advance(0x10FF00, 48)) << "the missing glyph's advance";
    (void)loaded->Glyph('A', 48), (void)loaded->Kerning('A', 'V', 48), (void)loaded->RasterizeCentred('A', 32);
    Log::SetEcho(true);
}

/// Loads the font in `path` and uses it as a label and an icon would.
void LoadAndDraw(const std::string& path) {
    TextureStore store;
    auto loaded = Font::Load(path, store);
    if (!loaded) return;
    for (uint32_t c : {0x41u, 0x67u, 0x57u, 0x30u, 0x263Au})
        (void)loaded->Glyph(c, 48), (void)loaded->Advance(c, 48), (void)loaded->Kerning(c, 'A', 48);
    (void)loaded->RasterizeCentred('Q', 64, 0.8f);
}

// What fuzzing the loader found, kept as its seeds: each is refused or drawn within its bytes
// (the sanitizer build tells). A glyph ending in a contour of one point off the curve made stb
// look one point past its array.
TEST(FontCheck, TheFuzzFindingsLoadSafely) {
    const std::string folder = std::string(RUNGLE_SOURCE_DIR) + "/tests/fuzz/corpus/font";
    Log::SetEcho(false);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        LoadAndDraw(entry.path().string());
        ++files;
    }
    Log::SetEcho(true);
    EXPECT_GE(files, 3);
    std::ifstream in(folder + "/one-point-contour-off-curve", std::ios::binary);
    EXPECT_NE(FontCheck::Problem({std::istreambuf_iterator<char>(in), {}}).find("one point off the curve"), std::string::npos);
}

TEST(FontCheck, RandomDamageNeverCrashesTheLoader) {
    const std::vector<uint8_t> good = Bytes("Quicksand-Bold.ttf");
    const std::string path = ::testing::TempDir() + "damaged-font.ttf";
    std::mt19937 random(16);
    Log::SetEcho(false);
    int refused = 0;
    for (int round = 0; round < 150; ++round) {
        std::vector<uint8_t> font = good;
        // Flip bytes in the table directory and the small tables, where offsets and counts live.
        for (int flips = 0; flips < 4; ++flips) font[random() % std::min<std::size_t>(font.size(), 4096)] = uint8_t(random());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(font.data()), std::streamsize(font.size()));
        refused += FontCheck::Problem(font).empty() ? 0 : 1;
        LoadAndDraw(path);
    }
    Log::SetEcho(true);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace rungle
