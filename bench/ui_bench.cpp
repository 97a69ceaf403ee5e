// One frame of the widget gallery on the CPU: engine update (tweens, animators, particles,
// buttons), layout and building the draw list — what the interface costs before any backend
// draws. Target: under 0.5 ms.
#include <benchmark/benchmark.h>

#include "app/dev/GalleryScene.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/ui/UiRenderer.h"

namespace rungle {
namespace {

void BM_GalleryFrame(benchmark::State& state) {
    Assets::SetFolders({RUNGLE_BINARY_DIR "/assets"});
    Engine engine;
    engine.RegisterScene("Gallery", BuildGalleryScene);
    engine.LoadScene("Gallery");
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60);  // fonts rasterized, confetti flying
    DrawList list;
    for (auto _ : state) {
        engine.Frame(1.0f / 60);
        UiRenderer::Build(list, 1080, 1920);
        benchmark::DoNotOptimize(list.TriangleCount());
    }
    state.counters["triangles"] = double(list.TriangleCount());
    state.counters["commands"] = double(list.Commands().size());
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rungle
