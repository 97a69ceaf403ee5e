// The UI renderer through the software renderer: a known scene has its colours where expected —
// y up in layout becomes y down in pixels, alpha groups fade, scroll views clip, and a
// half-filled bar stops half-way.
#include "platform/backends/headless/SoftwareRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiResources.h"
#include "UiFixture.h"

namespace rungle::test {
namespace {

// Draws small scenes into a pixel buffer half the canvas's size and reads pixels back. Both tests
// take the same path: place objects, clear the buffer to white, let the UI renderer fill a draw
// list for 540 x 960, then have the software renderer paint that list. The first compares single
// pixels with expected colours; the second counts dark pixels inside and outside a label's band.
TEST_F(UiTest, TheRendererDrawsTheSceneWithTheRightColoursInTheRightPlaces) {
    auto paint = [&](GameObject& parent, const char* name, Vec2 centre, Vec2 size, unsigned rgb) -> Image& {
        auto& image = Box(parent, name, centre, size).AddComponent<Image>();
        image.SetPicture("white");
        image.color = Color::Hex(rgb);
        return image;
    };
    paint(*canvas, "Low", {270, 240}, {540, 480}, 0xFF0000);  // the lower-left quarter of the canvas
    // Spans x 140..940, so half filled it ends at x 540, which is pixel column 270. The probes at
    // columns 200 and 400 lie on either side of that.
    Image& bar = paint(*canvas, "Bar", {540, 1200}, {800, 100}, 0x0000FF);
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0.5f;
    GameObject& faded = Box(*canvas, "Faded", {810, 1680}, {540, 480});
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    // Positions are relative to the parent's lower-left corner, so this covers the whole faded
    // group. Its own colour is opaque; the fading comes from the group alone.
    paint(faded, "Black", {270, 240}, {540, 480}, 0x000000);
    GameObject& view = Box(*canvas, "View", {540, 800}, {400, 100});
    view.AddComponent<ScrollView>();
    // Covers pixel rows 410..710, while the viewport shows only rows 535..585. The probe at row
    // 640 is therefore inside the image but clipped.
    paint(view, "Tall", {200, 50}, {400, 600}, 0x00FF00);  // spills far out of its viewport
    GameObject& hidden = Box(*canvas, "Hidden", {300, 1500}, {200, 200});
    paint(hidden, "Grey", {100, 100}, {200, 200}, 0x808080);
    hidden.SetActive(false);
    Frames(1);

    SoftwareRenderer renderer(UiResources::Get().textures(), 540, 960);  // half size
    renderer.Clear({255, 255, 255, 255});
    DrawList list;
    UiRenderer::Build(list, 540, 960);
    renderer.Render(list);

    struct Probe {
        const char* what;
        int x, y;
        Rgba8 expected;
    };
    // A canvas point (x, y) lands on pixel (x / 2, 960 - y / 2). The hidden square's centre (300,
    // 1500) becomes (150, 210), so the probe at (150, 250) is within it and would turn grey if it
    // were drawn.
    const Probe probes[] = {
        {"red at the bottom left", 60, 900, {255, 0, 0, 255}},
        {"nothing at the top left", 60, 60, {255, 255, 255, 255}},
        {"the bar's filled half", 200, 360, {0, 0, 255, 255}},
        {"the bar's empty half", 400, 360, {255, 255, 255, 255}},
        {"black at half alpha is grey", 400, 60, {128, 128, 128, 255}},
        {"green inside the viewport", 270, 560, {0, 255, 0, 255}},
        {"green clipped below it", 270, 640, {255, 255, 255, 255}},
        {"an inactive object draws nothing", 150, 250, {255, 255, 255, 255}},
    };
    for (auto& p : probes) {
        Rgba8 got = renderer.PixelAt(p.x, p.y);
        // The tolerance leaves room for rounding: black at half alpha over white comes to 127.5.
        EXPECT_NEAR(got.r, p.expected.r, 2) << p.what;
        EXPECT_NEAR(got.g, p.expected.g, 2) << p.what;
        EXPECT_NEAR(got.b, p.expected.b, 2) << p.what;
    }
}

TEST_F(UiTest, ALabelInksItsRectangleInItsColour) {
    GameObject& o = Box(*canvas, "Label", {540, 960}, {1000, 300});
    auto& label = o.AddComponent<Text>();
    label.fontSize = 200;
    label.color = Color::Hex(0x000000);
    label.SetText("WWW");
    SoftwareRenderer renderer(UiResources::Get().textures(), 540, 960);
    renderer.Clear({255, 255, 255, 255});
    DrawList list;
    UiRenderer::Build(list, 540, 960);
    renderer.Render(list);
    int dark = 0, outside = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            // The label spans y 810..1110 on the canvas, which gives rows 960 - 555 = 405 up to
            // 555. Only rows are checked, not columns.
            bool in = y >= 405 && y < 555;
            // Black text on white has equal channels, so red alone tells how dark a pixel is. Pale
            // edge pixels count on neither side.
            if (renderer.PixelAt(x, y).r < 64) (in ? dark : outside)++;
        }
    EXPECT_GT(dark, 2000);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace rungle::test
