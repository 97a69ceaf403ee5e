/*
 * Renders draw lists in software and checks the pixels that result, from blending, clipping and
 * texture filtering up to a composed screen. A drawing test fills a DrawList, renders it at a
 * fixed size and compares chosen pixels through Near, which tolerates a small rounding difference
 * in each channel. Pixels come straight from the renderer, or from a PNG that was saved and read
 * back. Glyphs and pictures are looked up by texture id, so a renderer must be given the same
 * TextureStore that the list's textures were created in.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <memory>

#include "RenderTestFonts.h"
#include "platform/backends/headless/SoftwareRenderer.h"
#include "platform/render/CanvasScaler.h"
#include "platform/render/PictureFactory.h"
#include "platform/render/TextLayout.h"

namespace rungle {
namespace {

constexpr Rgba8 WHITE{255, 255, 255, 255};
constexpr Rgba8 RED{255, 0, 0, 255};
constexpr Rgba8 GREEN{0, 255, 0, 255};
// Alpha 128 of 255 leaves 127/255 of what lies below: over red that gives (127, 0, 128), over
// white (127, 127, 255).
constexpr Rgba8 HALF_BLUE{0, 0, 255, 128};
constexpr Rgba8 BLACK{0, 0, 0, 255};

::testing::AssertionResult Near(Rgba8 expected, Rgba8 got, int tolerance = 1) {
    auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(expected.r, got.r) && close(expected.g, got.g) && close(expected.b, got.b) &&
        close(expected.a, got.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected (" << int(expected.r) << "," << int(expected.g) << "," << int(expected.b)
           << "," << int(expected.a) << "), got (" << int(got.r) << "," << int(got.g) << ","
           << int(got.b) << "," << int(got.a) << ")";
}

// Reads a PNG back, so the check covers what lands in the file.
Bitmap LoadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes the decoded data RGBA whatever the file holds, which the copy of
    // w * h * 4 bytes relies on. The deleter frees stb's buffer on both returns.
    std::unique_ptr<unsigned char, void (*)(void*)> data(
        stbi_load(path.c_str(), &w, &h, &channels, 4), stbi_image_free);
    Bitmap out;
    // A file that can't be decoded yields a default Bitmap, so callers check the width before they
    // probe pixels.
    if (!data) return out;
    out = Bitmap(w, h);
    std::copy(data.get(), data.get() + size_t(w) * size_t(h) * 4, out.pixels.begin());
    return out;
}

TEST(SoftwareRenderer, BlendsClipsAndDrawsGlyphsIntoAPng) {
    test::RenderTestFonts fonts;
    ASSERT_NE(fonts.bold, nullptr) << "build the rungle_assets target";
    DrawList list;
    list.AddRect({0, 0, 32, 32}, RED);
    list.AddRect({16, 16, 32, 32}, HALF_BLUE);
    // The clip spans x 0 to 16 and y 48 to 64, while the green rect is 64 wide and starts at y 40.
    // Only its part inside the clip may show, hence the white probes at (32, 56) and (8, 44).
    list.PushClip({0, 48, 16, 16});
    list.AddRect({0, 40, 64, 24}, GREEN);
    list.PopClip();
    // The square runs from 70 to 120 with radius 20, so its first corner arc is centred on (90,
    // 90). The centre of pixel (71, 71) is about 26 away from that point, outside the arc, and
    // stays white.
    list.AddRoundedRect({70, 70, 50, 50}, 20, BLACK);
    TextStyle style{fonts.bold.get(), 60.0f, BLACK, HAlign::Center, VAlign::Middle};
    // An "I" is a single stem, so the middle of its quad is ink. The probes below use quads[0],
    // which is why the quad count is asserted first.
    TextBlock glyph = TextLayout::Layout("I", style, {64, 0, 64, 64});
    ASSERT_EQ(glyph.quads.size(), 1u);
    list.AddQuads(glyph.quads, {});

    SoftwareRenderer renderer(fonts.store, 128, 128);
    renderer.Clear(WHITE);
    renderer.Render(list);
    std::string path = ::testing::TempDir() + "render_pixels.png";
    ASSERT_TRUE(renderer.SavePng(path));
    Bitmap png = LoadPng(path);
    ASSERT_EQ(png.width, 128);

    struct Probe {
        int x, y;
        Rgba8 expected;
        const char* what;
    };
    // Taking the position from the laid-out quad keeps the glyph probes right if the font's
    // metrics change.
    const RectF& stem = glyph.quads[0].rect;
    const Probe probes[] = {
        {8, 8, RED, "red quad"},
        {24, 24, {127, 0, 128, 255}, "half blue over red"},
        {40, 40, {127, 127, 255, 255}, "half blue over white"},
        {8, 56, GREEN, "inside the clip"},
        {32, 56, WHITE, "right of the clip"},
        {8, 44, WHITE, "above the clip"},
        {95, 95, BLACK, "rounded rect middle"},
        {71, 71, WHITE, "rounded rect corner"},
        {int(stem.x + stem.w / 2), int(stem.y + stem.h / 2), BLACK, "glyph stem"},
        {int(stem.x) - 2, int(stem.y + stem.h / 2), WHITE, "beside the glyph"},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(p.expected, png.At(p.x, p.y))) << p.what << " at " << p.x << "," << p.y;
}

TEST(SoftwareRenderer, SamplesTexturesTintedAndFiltered) {
    TextureStore store;
    Bitmap checker(2, 1);
    checker.Set(0, 0, {255, 255, 255, 255});
    checker.Set(1, 0, {0, 0, 0, 255});
    int id = store.Create(checker).Id();
    DrawList list;
    // Two texels stretch over four pixels, two pixels each. The tint multiplies the texel, so
    // white turns red and black stays black.
    list.AddQuad({0, 0, 4, 1}, {0, 0, 1, 1}, id, {255, 0, 0, 255});  // tinted red

    SoftwareRenderer renderer(store, 4, 1);
    renderer.SetFilter(SoftwareRenderer::Filter::Nearest);
    renderer.Render(list);
    EXPECT_TRUE(Near({255, 0, 0, 255}, renderer.PixelAt(1, 0)));
    EXPECT_TRUE(Near({0, 0, 0, 255}, renderer.PixelAt(2, 0)));
    // There is no Clear between the passes: the quad is opaque and covers all four pixels, so
    // nothing of the nearest pass remains.
    renderer.SetFilter(SoftwareRenderer::Filter::Bilinear);
    renderer.Render(list);
    // Pixel centres 0.5, 1.5 and 2.5 map to 0.25, 0.75 and 1.25 in texels, whose own centres are
    // at 0.5 and 1.5. The first lies left of the white centre and clamps to it. The second is a
    // quarter of the way to black, 255 * 0.75 = 191, and the third three quarters, 64.
    EXPECT_TRUE(Near({255, 0, 0, 255}, renderer.PixelAt(0, 0)));  // clamped edge
    EXPECT_TRUE(Near({191, 0, 0, 255}, renderer.PixelAt(1, 0)));  // 3/4 white, 1/4 black
    EXPECT_TRUE(Near({64, 0, 0, 255}, renderer.PixelAt(2, 0)));
}

TEST(SoftwareRenderer, SharedEdgesAreBlendedOnce) {
    // Nine slices with edges at fractional positions, half transparent: a pixel on a seam that
    // two triangles both claimed would come out darker.
    TextureStore store;
    int id = store.Create(Bitmap(3, 3, WHITE)).Id();
    Picture box{"box", id, {0, 0, 1, 1}, 3, 3, {1, 1, 1, 1}};
    DrawList list;
    list.AddPicture({0.5f, 0.5f, 20.3f, 20.7f}, box, {0, 0, 0, 128}, 3.3f);
    SoftwareRenderer renderer(store, 24, 24);
    renderer.Clear(WHITE);
    renderer.Render(list);
    // Pixels 1 to 20 have their centres well inside the box, while pixel 0's centre, 0.5, falls
    // exactly on its edge and is left out. Black at alpha 128 over white gives 127; a second blend
    // would give about 63.
    for (int y = 1; y <= 20; ++y)
        for (int x = 1; x <= 20; ++x)
            ASSERT_TRUE(Near({127, 127, 127, 255}, renderer.PixelAt(x, y))) << x << "," << y;
    EXPECT_EQ(renderer.PixelAt(21, 10), WHITE);  // centre 21.5 is past the right edge at 20.8
}

TEST(SoftwareRenderer, SavePngReportsAnUnwritablePath) {
    TextureStore store;
    SoftwareRenderer renderer(store, 4, 4);
    // The folder does not exist, so the file can't be opened and SavePng has to return false.
    EXPECT_FALSE(renderer.SavePng("/nonexistent-folder/frame.png"));
}

// A board-like sample: letter tiles, an icon, pictures and rich text on the reference canvas,
// drawn at 540x960. Set RUNGLE_WRITE_PNG to keep it as build/<dir>/render_sample.png.
TEST(SoftwareRenderer, RendersASampleScreen) {
    test::RenderTestFonts fonts;
    ASSERT_NE(fonts.bold, nullptr);
    // Pictures go into the fonts' store because the renderer below takes a single store for both
    // glyphs and pictures.
    PictureLibrary pictures(fonts.store);
    PictureFactory::RegisterStandard(pictures, fonts.icons.get());
    // The 1080x1920 reference canvas fits 540x960 at scale 0.5, so window coordinates in the
    // checks below are half the canvas ones.
    CanvasScaler canvas = CanvasScaler::Fit(540, 960);
    Transform2D toWindow = canvas.Transform();
    DrawList list;
    list.AddGradientRect(canvas.ToWindowRect({0, 0, 1080, 1920}), Rgba8::Hex(0xF7F3EAFF),
                         Rgba8::Hex(0xE3DCCBFF));

    const Rgba8 tileColours[4] = {Rgba8::Hex(0x6AAA64FF), Rgba8::Hex(0xFFFFFFFF),
                                  Rgba8::Hex(0xFFFFFFFF), Rgba8::Hex(0x6AAA64FF)};
    const char* letters[4] = {"C", "O", "L", "D"};
    TextStyle letterStyle{fonts.bold.get(), 140.0f, Rgba8::Hex(0x2F2F2FFF), HAlign::Center,
                          VAlign::Middle};
    for (int i = 0; i < 4; ++i) {
        // Bodies are 200 wide with a gap of 20, starting at x 110, 330, 550 and 770. In the window
        // they span 55-155, 165-265, 275-375 and 385-485, all at y 150-250.
        RectF body{110.0f + float(i) * 220.0f, 300.0f, 200.0f, 200.0f};
        // The shadow picture reaches 10 px (and 16 below) beyond the body it was made for.
        RectF withShadow{body.x - 10, body.y - 10, body.w + 20, body.h + 26};
        list.AddPicture(toWindow.Apply(withShadow), *pictures.Find("tile_shadow"), tileColours[i],
                        canvas.scale);
        letterStyle.color = i == 0 || i == 3 ? WHITE : Rgba8::Hex(0x2F2F2FFF);
        // The letter is laid out in the body, not in withShadow, so it is centred on the visible
        // tile. Layout works in canvas units and the transform then takes the quads to the window.
        list.AddQuads(TextLayout::Layout(letters[i], letterStyle, body, {}, canvas.scale).quads,
                      toWindow);
    }
    list.AddPicture(toWindow.Apply(RectF{60, 60, 120, 120}), *pictures.Find("icon_settings"),
                    Rgba8::Hex(0x5B6770FF));
    list.AddPicture(toWindow.Apply(RectF{900, 60, 120, 120}), *pictures.Find("icon_home"),
                    Rgba8::Hex(0x5B6770FF));
    list.AddPicture(toWindow.Apply(RectF{120, 600, 160, 160}), *pictures.Find("medal"),
                    Rgba8::Hex(0xE2B33CFF));
    list.AddPicture(toWindow.Apply(RectF{320, 600, 160, 160}), *pictures.Find("star"),
                    Rgba8::Hex(0xE2B33CFF));
    list.AddPicture(toWindow.Apply(RectF{520, 600, 160, 160}), *pictures.Find("ring"),
                    Rgba8::Hex(0x3A7BD5FF));
    list.AddPicture(toWindow.Apply(RectF{720, 600, 160, 160}), *pictures.Find("circle"),
                    Rgba8::Hex(0xD9534FFF));

    RectF panel{90, 860, 900, 420};
    list.AddPicture(toWindow.Apply(panel), *pictures.Find("panel"), WHITE, canvas.scale);
    // The position in this array is the index used in the tag, so <sprite=0> draws the medal.
    const Picture* coin[] = {pictures.Find("medal")};
    TextStyle body{fonts.bold.get(), 72.0f, Rgba8::Hex(0x2F2F2FFF), HAlign::Center, VAlign::Middle};
    body.spriteTint = Rgba8::Hex(0xE2B33CFF);
    TextBlock text = TextLayout::Layout("Level 12 done!<br>You earned <sprite=0> 25 coins", body,
                                        panel, coin, canvas.scale);
    // The text has one <br>, so a third line would mean that one of the two lines no longer fits
    // the panel.
    EXPECT_EQ(text.lineCount, 2);
    list.AddQuads(text.quads, toWindow);
    // The radius is not covered by the transform and has to be scaled by hand; 70 is half the
    // button's height, which makes its ends round.
    list.AddRoundedRect(toWindow.Apply(RectF{290, 1400, 500, 140}), 70 * canvas.scale,
                        Rgba8::Hex(0x6AAA64FF));
    TextStyle button{fonts.bold.get(), 80.0f, WHITE, HAlign::Center, VAlign::Middle};
    list.AddQuads(TextLayout::Layout("Next", button, {290, 1400, 500, 140}, {}, canvas.scale).quads,
                  toWindow);

    SoftwareRenderer renderer(fonts.store, 540, 960);
    renderer.Clear(BLACK);
    renderer.Render(list);
    // Spot checks: a green tile's body, a white tile's body, a letter's ink against its tile.
    EXPECT_TRUE(Near(Rgba8::Hex(0x6AAA64FF), renderer.PixelAt(62, 160), 2));
    // This point is near the top left of the second tile, clear of the centred letter.
    EXPECT_TRUE(Near(WHITE, renderer.PixelAt(172, 160), 2));
    int darkest = 255;  // along the middle row of the "L" tile
    // The scan stays inside the third tile, 275-375, at its middle row. The ink's red is 0x2F, or
    // 47, so the limit of 80 leaves room for softened edges.
    for (int x = 280; x < 370; ++x) darkest = std::min<int>(darkest, renderer.PixelAt(x, 200).r);
    EXPECT_LT(darkest, 80) << "no ink of the L on its tile";

    // Only the variable's presence counts; its value is not read.
    if (std::getenv("RUNGLE_WRITE_PNG")) {
        EXPECT_TRUE(renderer.SavePng(RUNGLE_BINARY_DIR "/render_sample.png"));
    }
}

}  // namespace
}  // namespace rungle
