// The driver's contrast reading: WCAG ratios of known pairs, and a label's box read as its
// background and its ink — the colour most of the box has, and the one that stands out most
// among colours drawn more than a few times (a stray edge pixel is not ink).
#include <gtest/gtest.h>

#include "platform/backends/headless/ContrastCheck.h"

namespace rungle::test {
namespace {

TEST(ContrastCheckTest, RatiosOfKnownPairs) {
    struct Case {
        unsigned a, b;
        float ratio;
    } cases[] = {
        {0x000000, 0xFFFFFF, 21.0f}, {0xFFFFFF, 0xFFFFFF, 1.0f},
        {0xFFFFFF, 0x3FA66B, 3.05f},  // the green mark's white letter of the usual look
        {0x767676, 0xFFFFFF, 4.54f},  // the lightest grey that passes 4.5:1 on white
        {0xF4F1EA, 0xFFFFFF, 1.13f},  // a key on the page
    };
    for (auto& c : cases) {
        const Rgba8 a = Rgba8::Hex(c.a << 8 | 0xFF), b = Rgba8::Hex(c.b << 8 | 0xFF);
        EXPECT_NEAR(ContrastCheck::Ratio(a, b), c.ratio, 0.01f) << std::hex << c.a << " on " << c.b;
        EXPECT_FLOAT_EQ(ContrastCheck::Ratio(a, b), ContrastCheck::Ratio(b, a));
    }
}

TEST(ContrastCheckTest, ReadsTheInkAgainstTheBackgroundAndSkipsStrayPixels) {
    const Rgba8 page{0xF4, 0xF1, 0xEA, 255}, ink{0x55, 0x5B, 0x6B, 255}, black{0, 0, 0, 255};
    Bitmap frame(40, 20, page);
    for (int y = 5; y < 10; ++y)
        for (int x = 10; x < 20; ++x) frame.Set(x, y, ink);
    // Three black pixels: an edge of something else, not the label's ink.
    for (int x = 30; x < 33; ++x) frame.Set(x, 15, black);
    ContrastCheck::Reading r = ContrastCheck::Sample(frame, {0, 0, 40, 20});
    EXPECT_EQ(r.background, page);
    EXPECT_EQ(r.ink, ink);
    EXPECT_NEAR(r.ratio, 6.02f, 0.01f);
    // A fourth makes it ink: it is drawn as much as a thin glyph's stroke.
    frame.Set(33, 15, black);
    EXPECT_EQ(ContrastCheck::Sample(frame, {0, 0, 40, 20}).ink, black);
    // A box of one colour has no ink at all, and a region off the frame reads nothing.
    EXPECT_FLOAT_EQ(ContrastCheck::Sample(frame, {0, 0, 8, 20}).ratio, 1.0f);
    EXPECT_FLOAT_EQ(ContrastCheck::Sample(frame, {50, 0, 8, 20}).ratio, 1.0f);
}

}  // namespace
}  // namespace rungle::test
