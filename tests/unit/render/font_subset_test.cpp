// The fonts the build packages are cut to the glyphs the game draws (tools/subset_fonts.py).
// These cases hold the cut to what stb_truetype sees in the whole font: same metrics, same
// advances, same kerning for every pair, same outlines, the same missing box; and a code point
// the font lacks is logged once.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestFonts.h"
#include "platform/Log.h"
#include "platform/render/TextLayout.h"

namespace rungle {
namespace {

std::string WholeFontPath(const char* file) {
    return std::string(RUNGLE_BINARY_DIR "/fonts-full/") + file;
}

// Holds the cut and the whole version of one font. The store is declared first because members are
// built in that order and both loads use it; it is also destroyed last. A file that fails to load
// leaves a null pointer, so each test asserts both before using them.
struct FontPair {
    TextureStore store;
    std::unique_ptr<Font> cut, whole;
    explicit FontPair(const char* file)
        : cut(Font::Load(test::FontPath(file), store)), whole(Font::Load(WholeFontPath(file), store)) {}
};

/// The code points the cut font maps, in the Basic Multilingual Plane and the Private Use Area.
std::vector<uint32_t> CutCodepoints(const Font& cut) {
    std::vector<uint32_t> out;
    // Icon code points such as U+E005 lie in this range as well, so one scan serves the text fonts
    // and the icon font.
    for (uint32_t cp = 1; cp <= 0xFFFF; ++cp)
        if (cut.HasGlyph(cp)) out.push_back(cp);
    return out;
}

// Exact equality without tolerance: both bitmaps should come from the same outlines through the
// same rasteriser.
bool SamePixels(const Bitmap& a, const Bitmap& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// The parameter is a font's file name, which is the same in both folders, so each TEST_P below
// runs once per packaged font.
class FontSubsetTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FontSubsetTest, IsSmallerThanTheWholeFontAndMapsOnlyWhatItHas) {
    FontPair fonts(GetParam());
    ASSERT_NE(fonts.cut, nullptr) << "build the rungle_assets target";
    ASSERT_NE(fonts.whole, nullptr) << "build the rungle_assets target (it copies fonts-full/)";
    EXPECT_LT(std::filesystem::file_size(test::FontPath(GetParam())),
              std::filesystem::file_size(WholeFontPath(GetParam())) / 2);
    std::vector<uint32_t> kept = CutCodepoints(*fonts.cut);
    // Without this an empty cut font would pass, because the loop below would have nothing to
    // compare.
    EXPECT_FALSE(kept.empty());
    for (uint32_t cp : kept) EXPECT_TRUE(fonts.whole->HasGlyph(cp)) << "U+" << std::hex << cp;
}

TEST_P(FontSubsetTest, MetricsAdvancesAndKerningMatchTheWholeFont) {
    FontPair fonts(GetParam());
    ASSERT_NE(fonts.cut, nullptr);
    ASSERT_NE(fonts.whole, nullptr);
    // A large size makes a difference of a few font units show up clearly in the results.
    const float size = 1000.0f;
    EXPECT_EQ(fonts.cut->Ascent(size), fonts.whole->Ascent(size));
    EXPECT_EQ(fonts.cut->Descent(size), fonts.whole->Descent(size));
    EXPECT_EQ(fonts.cut->LineGap(size), fonts.whole->LineGap(size));

    std::vector<uint32_t> kept = CutCodepoints(*fonts.cut);
    int kernedPairs = 0, differing = 0;
    for (uint32_t left : kept) {
        EXPECT_EQ(fonts.cut->Advance(left, size), fonts.whole->Advance(left, size))
            << "advance of U+" << std::hex << left;
        // Kerning depends on which glyph comes first, so both orders of each pair are compared.
        for (uint32_t right : kept) {
            float got = fonts.cut->Kerning(left, right, size);
            float expected = fonts.whole->Kerning(left, right, size);
            // Counted from the whole font, so the check after the loops shows that real kerning
            // was compared and not just zeros on both sides.
            if (expected != 0.0f) ++kernedPairs;
            // Every mismatch is counted, but only the first five are printed, since a lost kerning
            // table could otherwise produce thousands of lines. The increment runs only when the
            // values differ.
            if (got != expected && ++differing <= 5)
                ADD_FAILURE() << "kerning U+" << std::hex << left << " U+" << right << ": expected "
                              << expected << ", got " << got;
        }
    }
    EXPECT_EQ(differing, 0);
    if (std::strncmp(GetParam(), "Quicksand", 9) == 0) {
        EXPECT_GT(kernedPairs, 1000) << "Quicksand's GPOS kerning should survive the cut";
    }
}

TEST_P(FontSubsetTest, OutlinesMatchTheWholeFont) {
    FontPair fonts(GetParam());
    ASSERT_NE(fonts.cut, nullptr);
    ASSERT_NE(fonts.whole, nullptr);
    for (uint32_t cp : CutCodepoints(*fonts.cut)) {
        if (cp == ' ' || cp == 0xA0) continue;  // no ink; RasterizeCentred logs those
        EXPECT_TRUE(SamePixels(fonts.cut->RasterizeCentred(cp, 48), fonts.whole->RasterizeCentred(cp, 48)))
            << "U+" << std::hex << cp;
    }
}

TEST_P(FontSubsetTest, AMissingCodePointDrawsTheSameMissingBox) {
    FontPair fonts(GetParam());
    ASSERT_NE(fonts.cut, nullptr);
    ASSERT_NE(fonts.whole, nullptr);
    const uint32_t missing = 0x10FF00;  // Supplementary Private Use Area B, in neither font
    // Neither font has the code point, so the capture keeps the expected errors out of the test
    // output; the lines are dropped on purpose.
    Log::StartCapture();
    Bitmap cut = fonts.cut->RasterizeCentred(missing, 48);
    Bitmap whole = fonts.whole->RasterizeCentred(missing, 48);
    Log::StopCapture();
    EXPECT_TRUE(SamePixels(cut, whole));
}

INSTANTIATE_TEST_SUITE_P(PackagedFonts, FontSubsetTest,
                         ::testing::Values("Quicksand-Bold.ttf", "Quicksand-Medium.ttf",
                                           "MaterialIcons-Regular.ttf"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter name, so the dash and the extension have to go. For
                             // "Quicksand-Bold.ttf" the dash is at 9 and the dot at 14, so the
                             // first part is "Quicksand", the second is 14 - 9 - 1 = 4 characters,
                             // "Bold", and the name becomes QuicksandBold.
                             std::string name = info.param;
                             return name.substr(0, name.find_first_of("-.")) +
                                    name.substr(name.find('-') + 1, name.find('.') - name.find('-') - 1);
                         });

// --- a missing glyph in laid-out text is logged once per code point ---

int MissingLines(const std::vector<LogLine>& lines, const char* codepoint) {
    // Counts the error lines that contain the given text. The callers pass either a code point or
    // a font's file name, since a line names both.
    int n = 0;
    for (const LogLine& line : lines)
        if (line.level == LogLevel::Error && line.text.find("has no glyph for") != std::string::npos &&
            line.text.find(codepoint) != std::string::npos)
            ++n;
    return n;
}

TEST(FontMissingGlyph, TextWithALetterTheFontLacksLogsOneLinePerCodePoint) {
    test::RenderTestFonts fonts;
    ASSERT_NE(fonts.bold, nullptr);
    TextStyle style{fonts.bold.get(), 64.0f};
    Log::StartCapture();
    // U+2605 ★ and U+263A ☺: Quicksand has neither. Twice each, at two raster sizes, twice.
    TextLayout::Layout("\u2605 GOLD \u2605 \u263A", style, {0, 0, 2000, 400});
    // The last argument raises the raster scale, so the glyphs are needed at another size. The
    // font has to remember what it reported by code point alone, or this call would log both
    // again.
    TextLayout::Layout("\u2605 \u263A", style, {0, 0, 2000, 400}, {}, 2.0f);
    std::vector<LogLine> lines = Log::StopCapture();
    EXPECT_EQ(MissingLines(lines, "U+2605"), 1);
    EXPECT_EQ(MissingLines(lines, "U+263A"), 1);
    // Two lines name the font in total, one for each missing code point.
    EXPECT_EQ(MissingLines(lines, "Quicksand-Bold.ttf"), 2);
}

TEST(FontMissingGlyph, TextTheFontHasLogsNothing) {
    test::RenderTestFonts fonts;
    ASSERT_NE(fonts.bold, nullptr);
    TextStyle style{fonts.bold.get(), 64.0f};
    Log::StartCapture();
    // The characters outside ASCII are the multiplication sign, the en dash, curly quotes, the
    // ellipsis and an accented e; a cut that dropped one of them would log an error here.
    TextLayout::Layout("Level 12 \u00D7 3 \u2013 \u201CGOLD\u201D\u2026 caf\u00E9", style,
                       {0, 0, 3000, 400});
    std::vector<LogLine> lines = Log::StopCapture();
    for (const LogLine& line : lines) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(FontMissingGlyph, AnIconTheIconFontLacksIsLoggedOnce) {
    test::RenderTestFonts fonts;
    ASSERT_NE(fonts.icons, nullptr);
    Log::StartCapture();
    fonts.icons->RasterizeCentred(0xE005, 64);  // not in Material Icons at all
    // Asks for the same icon at a second size, which must not add a second line.
    fonts.icons->RasterizeCentred(0xE005, 96);
    std::vector<LogLine> lines = Log::StopCapture();
    EXPECT_EQ(MissingLines(lines, "U+E005"), 1);
    EXPECT_EQ(MissingLines(lines, "MaterialIcons-Regular.ttf"), 1);
}

}  // namespace
}  // namespace rungle
