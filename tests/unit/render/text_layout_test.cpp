/*
 * Measures and lays out short strings in a bold font at size 80 and checks the sizes, line counts,
 * quads and fit verdicts that come back. Expected values are mostly derived from the same font,
 * through Measure, LineHeight, Ascent and Descent, so the tests pin relations between results
 * rather than fixed pixel numbers. The fixture supplies the font, a default style and an unwrapped
 * width, and each test varies wrapping, alignment or box from there.
 */
#include <gtest/gtest.h>

#include "RenderTestFonts.h"
#include "platform/render/TextLayout.h"

namespace rungle {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the bodies dereference fonts.bold
    // without checking it.
    void SetUp() override { ASSERT_NE(fonts.bold, nullptr) << "build the rungle_assets target"; }

    // The style holds a raw pointer to the fixture's font, so it must not outlive the fixture.
    // Wrapping stays at its default; tests that want one line switch it off themselves.
    TextStyle Style(HAlign h = HAlign::Left, VAlign v = VAlign::Top) {
        return {fonts.bold.get(), 80.0f, {0, 0, 0, 255}, h, v};
    }
    // A maximum width of 0 sets no limit, so this is the text's width on a single line.
    float Width(const char* text) { return TextLayout::Measure(text, Style(), 0).x; }

    test::RenderTestFonts fonts;
};

TEST_F(TextLayoutTest, WrapsALongLineAtSpacesToTheWidth) {
    const char* text = "hint skip next level";
    float full = Width(text);
    float lineHeight = fonts.bold->LineHeight(80.0f);
    float oneLineHeight = TextLayout::Measure("x", Style(), 0).y;

    // Room for "hint skip" and for "next level", not for "hint skip next".
    float maxWidth = std::max(Width("hint skip"), Width("next level")) + 1.0f;
    // Guards the premise: if three words fitted, the break would fall elsewhere and the sizes
    // below would not apply.
    ASSERT_GT(Width("hint skip next"), maxWidth);
    Vec2 size = TextLayout::Measure(text, Style(), maxWidth);
    EXPECT_LT(size.x, full);
    // The block is as wide as its widest line; the space at the break adds nothing.
    EXPECT_FLOAT_EQ(size.x, std::max(Width("hint skip"), Width("next level")));
    EXPECT_FLOAT_EQ(size.y, oneLineHeight + lineHeight);

    TextBlock block = TextLayout::Layout(text, Style(), {0, 0, maxWidth, 1000});
    EXPECT_EQ(block.lineCount, 2);
    // 4 + 4 + 4 + 5 letters make 17.
    EXPECT_EQ(block.quads.size(), 17u);  // letters only, no spaces
    for (const TexturedQuad& q : block.quads) EXPECT_LE(q.rect.Right(), maxWidth + 1.0f);
}

TEST_F(TextLayoutTest, CutsAWordWiderThanTheLine) {
    // With no space to break at, the word is cut between letters: four fit on a line, so twelve
    // letters take three lines.
    float maxWidth = Width("WORD");
    TextBlock block = TextLayout::Layout("WORDWORDWORD", Style(), {0, 0, maxWidth + 0.5f, 1000});
    EXPECT_EQ(block.lineCount, 3);
    EXPECT_FLOAT_EQ(block.bounds.w, maxWidth);
}

TEST_F(TextLayoutTest, LineBreaksAndNoWrapping) {
    TextStyle style = Style();
    EXPECT_EQ(TextLayout::Layout("Level<br>5", style, {0, 0, 2000, 500}).lineCount, 2);
    EXPECT_EQ(TextLayout::Layout("one\ntwo\nthree", style, {0, 0, 2000, 500}).lineCount, 3);
    style.wrap = false;
    EXPECT_EQ(TextLayout::Layout("hint skip next level", style, {0, 0, 100, 500}).lineCount, 1);
}

TEST_F(TextLayoutTest, AlignsTheBlockInTheBox) {
    const RectF box{100, 200, 800, 400};
    // For a text 200 wide, the centre case below would expect x = 100 + (800 - 200) / 2 = 400, and
    // the right case 900 - 200 = 700.
    Vec2 size = TextLayout::Measure("COLD", Style(), box.w);
    struct Case {
        HAlign h;
        VAlign v;
        float x, y;
    };
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, box.x, box.y},
        {HAlign::Center, VAlign::Middle, box.x + (box.w - size.x) / 2,
         box.y + (box.h - size.y) / 2},
        {HAlign::Right, VAlign::Bottom, box.Right() - size.x, box.Bottom() - size.y},
    };
    for (const Case& c : cases) {
        TextBlock block = TextLayout::Layout("COLD", Style(c.h, c.v), box);
        EXPECT_FLOAT_EQ(block.bounds.x, c.x) << "hAlign " << int(c.h);
        EXPECT_FLOAT_EQ(block.bounds.y, c.y) << "vAlign " << int(c.v);
    }
    // Each line of a centred block is centred on its own.
    TextBlock two = TextLayout::Layout("COLD<br>CO", Style(HAlign::Center), box);
    // "COLD" takes quads 0 to 3, so quad 4 starts the second line. Both lines begin with C, so
    // that glyph's own offset cancels out in the difference.
    float firstLeft = two.quads[0].rect.x, secondLeft = two.quads[4].rect.x;
    EXPECT_NEAR(secondLeft - firstLeft, (Width("COLD") - Width("CO")) / 2, 1.0f);
}

TEST_F(TextLayoutTest, FitsTellsWhetherTheTextKeepsInsideItsBox) {
    const float line = fonts.bold->Ascent(80.0f) + fonts.bold->Descent(80.0f);
    // Cases add 1 to this so both words just fit on a line, or take 1 away so they just do not.
    const float wide = Width("COLD WARM");
    // Between the capitals' ink and the full line: "COLD" fits by its ink, "play" does not
    // (its descender), and neither by the lines.
    const float low = line - fonts.bold->Descent(80.0f) * 0.5f;
    TextStyle noWrap = Style(HAlign::Center, VAlign::Middle);
    noWrap.wrap = false;
    using By = TextLayout::FitBy;
    struct Case {
        const char* what;
        const char* text;
        TextStyle style;
        Vec2 box;
        By by;
        // 0 sets no limit: the same two-line text passes with 0 and fails with 1.
        int maxLines;
        bool fits;
    } cases[] = {
        {"roomy", "COLD WARM", Style(), {wide + 1, line + 1}, By::Lines, 0, true},
        {"wrapped onto two lines that fit", "COLD WARM", Style(), {wide - 1, 2 * line + 40}, By::Lines, 0, true},
        {"wrapped onto more lines than allowed", "COLD WARM", Style(), {wide - 1, 2 * line + 40}, By::Lines, 1, false},
        {"wrapped lines too tall", "COLD WARM", Style(), {wide - 1, line + 1}, By::Lines, 0, false},
        {"a word broken inside", "COLDWARM", Style(), {Width("COLD") + 1, 1000}, By::Lines, 0, false},
        {"one line wider than the box", "COLD WARM", noWrap, {wide - 1, 1000}, By::Lines, 0, false},
        {"capitals in a low box, by the lines", "COLD", Style(HAlign::Left, VAlign::Middle), {500, low}, By::Lines, 0, false},
        {"capitals in a low box, by the ink", "COLD", Style(HAlign::Left, VAlign::Middle), {500, low}, By::Ink, 0, true},
        {"a descender in a low box, by the ink", "play", Style(HAlign::Left, VAlign::Middle), {500, low}, By::Ink, 0, false},
    };
    // Boxes 1000 high take height out of play, leaving the broken word or the overwide line to
    // decide the verdict.
    for (const Case& c : cases)
        EXPECT_EQ(TextLayout::Fits(c.text, c.style, c.box, {}, c.by, c.maxLines), c.fits) << c.what;
    EXPECT_EQ(TextLayout::LineCount("COLD WARM", Style(), wide - 1), 2);
}

TEST_F(TextLayoutTest, InlinePictureTakesTheLineHeightAndKeepsItsAspect) {
    // 64 by 32 is an aspect of 2, hence the expected width of twice the line's height.
    Picture coin{"coin", 7, {0.5f, 0.5f, 0.25f, 0.125f}, 64, 32, {}};
    // The number in the sprite tag is an index into this set.
    const Picture* set[] = {&coin};
    TextStyle style = Style();
    TextBlock block = TextLayout::Layout("<sprite=0>12", style, {0, 0, 2000, 500}, set);
    // One quad for the picture and one for each digit.
    ASSERT_EQ(block.quads.size(), 3u);
    const TexturedQuad& pic = block.quads[0];
    float height = fonts.bold->Ascent(80.0f) + fonts.bold->Descent(80.0f);
    EXPECT_EQ(pic.textureId, 7);
    EXPECT_FLOAT_EQ(pic.rect.y, 0.0f);
    EXPECT_FLOAT_EQ(pic.rect.h, height);
    EXPECT_FLOAT_EQ(pic.rect.w, 2.0f * height);
    EXPECT_GE(block.quads[1].rect.x, pic.rect.Right() - 1.0f);

    // Without a picture set, or with a picture the library did not have, the tag stays text:
    // all ten characters drawn.
    EXPECT_EQ(TextLayout::Layout("<sprite=0>", style, {0, 0, 2000, 500}).quads.size(), 10u);
    const Picture* missing[] = {nullptr};
    EXPECT_EQ(TextLayout::Layout("<sprite=0>", style, {0, 0, 2000, 500}, missing).quads.size(),
              10u);
}

}  // namespace
}  // namespace rungle
