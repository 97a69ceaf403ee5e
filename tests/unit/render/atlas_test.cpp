/*
 * Checks how images are packed onto shared texture pages and how the render classes behave when
 * given input they cannot use. The packing case adds images to an atlas and reads the pixels back
 * through the texture store that owns the pages. The bad-input case makes one faulty call after
 * another under a single log capture and then compares the captured lines by position, so the
 * calls and the list of expected messages must stay in the same order.
 */
#include "platform/render/Atlas.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/backends/headless/SoftwareRenderer.h"
#include "platform/render/Font.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/TextLayout.h"

namespace rungle {
namespace {

TEST(Atlas, PacksImagesOntoPagesWithTheirEdgesRepeatedAround) {
    TextureStore store;
    Atlas atlas(store, 128);
    std::vector<AtlasSlot> slots;
    // Two images side by side take 120 of the 128 pixels, leaving no room for a third, so a page
    // holds two by two and the fifth image opens a second page.
    for (int i = 0; i < 5; ++i) {  // four 60x60 images fill a 128 page with their rings
        Bitmap image(60, 60, {uint8_t(40 * i), 0, 255, 255});
        image.Set(0, 0, {1, 2, 3, 255});  // a marked corner
        std::optional<AtlasSlot> slot = atlas.Add(image);
        ASSERT_TRUE(slot) << "image " << i;
        slots.push_back(*slot);
    }
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_NE(slots[0].textureId, slots[4].textureId);
    for (int i = 0; i < 5; ++i) {
        const AtlasSlot& s = slots[size_t(i)];
        const Bitmap& page = store.Find(s.textureId)->Image();
        EXPECT_EQ(page.At(s.rectPx.x + 30, s.rectPx.y + 30), (Rgba8{uint8_t(40 * i), 0, 255, 255}));
        EXPECT_EQ(page.At(s.rectPx.x, s.rectPx.y), (Rgba8{1, 2, 3, 255}));
        // The pixel diagonally outside the slot must repeat the marked corner, so that filtering
        // at the edge blends in the image's own colour and not a neighbour's.
        EXPECT_EQ(page.At(s.rectPx.x - 1, s.rectPx.y - 1), (Rgba8{1, 2, 3, 255})) << "ring";
        EXPECT_FLOAT_EQ(s.uv.x, float(s.rectPx.x) / 128.0f);
        // The texture rectangle spans the 60 image pixels only and leaves the ring out.
        EXPECT_FLOAT_EQ(s.uv.w, 60.0f / 128.0f);
    }
    EXPECT_GE(store.Find(slots[0].textureId)->Version(), 5) << "each add counts as a change";
}

TEST(RenderBadInput, IsLoggedAndDrawsWhatItCan) {
    TextureStore store;
    Log::StartCapture();
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf", store), nullptr);
    EXPECT_EQ(Font::Load(RUNGLE_SOURCE_DIR "/CMakeLists.txt", store), nullptr);
    Atlas atlas(store, 64);
    EXPECT_FALSE(atlas.Add(Bitmap(100, 10)));
    PictureLibrary library(store, 64);
    EXPECT_EQ(library.Find("tile"), nullptr);
    EXPECT_TRUE(TextLayout::Layout("no font", TextStyle{}, {0, 0, 100, 100}).quads.empty());

    DrawList list;
    list.AddQuad({0, 0, 2, 2}, {0, 0, 1, 1}, 99, {255, 0, 0, 255});  // no texture 99
    SoftwareRenderer renderer(store, 2, 2);
    // Rendering the same list twice shows that the missing texture is logged for the first pass
    // only.
    renderer.Render(list);
    renderer.Render(list);
    // White multiplied by the quad's red gives red, so the shape still shows.
    EXPECT_EQ(renderer.PixelAt(1, 1), (Rgba8{255, 0, 0, 255}));
    std::vector<LogLine> lines = Log::StopCapture();

    const char* expected[] = {"cannot read font /nonexistent/font.ttf",
                              "CMakeLists.txt is not a font",
                              "does not fit an atlas page",
                              "no picture named 'tile'",
                              "without a font",
                              "unknown texture 99, drawn white"};
    // Fatal on a mismatch, because the loop below uses the line index to read `expected`.
    ASSERT_EQ(lines.size(), std::size(expected));  // the unknown texture is reported once
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, LogLevel::Error);
        EXPECT_NE(lines[i].text.find(expected[i]), std::string::npos)
            << "expected \"" << expected[i] << "\" in \"" << lines[i].text << "\"";
    }
}

}  // namespace
}  // namespace rungle
