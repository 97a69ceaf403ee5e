// Rendering speed: building a screen's DrawList and rasterizing it in software at 540x960,
// with about 200 quads (a board of nine-sliced letter tiles, icons, discs) and 300 glyphs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/backends/headless/SoftwareRenderer.h"
#include "platform/render/CanvasScaler.h"
#include "platform/render/PictureFactory.h"
#include "platform/render/TextLayout.h"

namespace rungle {
namespace {

// Member order matters: the fonts and the picture library are built from `store`, so it is
// declared first and destroyed last. `icons` must also be loaded by the time the constructor body
// registers the pictures.
struct Screen {
    TextureStore store;
    std::unique_ptr<Font> bold =
        Font::Load(RUNGLE_BINARY_DIR "/assets/fonts/Quicksand-Bold.ttf", store);
    std::unique_ptr<Font> icons =
        Font::Load(RUNGLE_BINARY_DIR "/assets/fonts/MaterialIcons-Regular.ttf", store);
    PictureLibrary pictures{store};
    // Build places everything in 1080x1920 canvas units; this scaler maps them to the window.
    // BM_RasterizeFrame gives its renderer the same 540x960, so change both together.
    CanvasScaler canvas = CanvasScaler::Fit(540, 960);

    Screen() { PictureFactory::RegisterStandard(pictures, icons.get()); }

    // 7 rows of 4 nine-sliced tiles with one letter each, 7 label lines of 41 letters, 170 small
    // pictures: 199 pictures and 315 glyphs.
    void Build(DrawList& list) {
        Transform2D t = canvas.Transform();
        list.Clear();
        list.AddGradientRect(canvas.ToWindowRect({0, 0, 1080, 1920}), {247, 243, 234, 255},
                             {227, 220, 203, 255});
        // The results of Find are dereferenced unchecked, here and for the small pictures below,
        // so each name must already be registered.
        const Picture& tile = *pictures.Find("tile_shadow");
        TextStyle letter{bold.get(), 120.0f, {47, 47, 47, 255}, HAlign::Center, VAlign::Middle};
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 4; ++col) {
                // Columns step by 220, leaving 70 between tiles; rows step by 170, leaving 20. The
                // last row spans 1170 to 1320, clear of the label lines that start at 1400.
                RectF body{110.0f + float(col) * 220.0f, 150.0f + float(row) * 170.0f, 150, 150};
                list.AddPicture(t.Apply(body), tile, {106, 170, 100, 255}, canvas.scale);
                // The 28 tiles take consecutive characters from 'A', so each needs its own glyph;
                // the last, at row 6 and column 3, is 'A' + 27, two past 'Z'.
                list.AddQuads(TextLayout::Layout(std::string(1, char('A' + row * 4 + col)), letter,
                                                 body, {}, canvas.scale)
                                  .quads,
                              t);
            }
        }
        TextStyle label{bold.get(), 40.0f, {47, 47, 47, 255}, HAlign::Center, VAlign::Top};
        for (int i = 0; i < 7; ++i) {
            list.AddQuads(
                TextLayout::Layout("Change one letter at a time to reach the end word!", label,
                                   {40, 1400.0f + float(i) * 70.0f, 1000, 70}, {}, canvas.scale)
                    .quads,
                t);
        }
        const Picture* small[] = {pictures.Find("circle"), pictures.Find("star"),
                                  pictures.Find("icon_home"), pictures.Find("ring")};
        // A grid of 17 columns by 10 rows. Rows are only 14 apart for pictures 48 high, so
        // neighbouring rows overlap and the rasterizer covers the same pixels several times.
        for (int i = 0; i < 170; ++i) {
            RectF r{float(i % 17) * 62.0f + 12.0f, 40.0f + float(i / 17) * 14.0f, 48, 48};
            list.AddPicture(t.Apply(r), *small[i % 4], {58, 123, 213, 255});
        }
    }
};

void BM_BuildDrawList(benchmark::State& state) {
    Screen screen;
    DrawList list;
    screen.Build(list);  // glyphs rasterized once, as after the first frame
    for (auto _ : state) {
        screen.Build(list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["triangles"] = double(list.TriangleCount());
    state.counters["commands"] = double(list.Commands().size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// The list is built once outside the loop, so only clearing and drawing are timed. The renderer is
// declared after `screen`, whose texture store it is given, and so is destroyed before it.
void BM_RasterizeFrame(benchmark::State& state) {
    Screen screen;
    DrawList list;
    screen.Build(list);
    SoftwareRenderer renderer(screen.store, 540, 960);
    for (auto _ : state) {
        // Clearing is part of the timed frame and gives each round the same starting pixels.
        renderer.Clear({0, 0, 0, 255});
        renderer.Render(list);
        benchmark::DoNotOptimize(renderer.Surface().pixels.data());
    }
    state.counters["triangles"] = double(list.TriangleCount());
}
BENCHMARK(BM_RasterizeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rungle
