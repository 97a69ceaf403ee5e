// One frame of the widget gallery on the CPU: engine update (tweens, animators, particles,
// buttons), layout and building the draw list — what the interface costs before any backend
// draws, at the designed text size and at 130 %. Target: under 0.5 ms. And one label whose text
// changes every frame (a counter counting up), laid out again each time: at 130 % it is fitted
// to its rectangle first.
#include <benchmark/benchmark.h>

#include "app/dev/GalleryScene.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

namespace rungle {
namespace {

void BM_GalleryFrame(benchmark::State& state) {
    Text::SetTextScale(float(state.range(0)) / 100.0f);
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
    Text::SetTextScale(1.0f);
}
BENCHMARK(BM_GalleryFrame)->Arg(100)->Arg(130)->Unit(benchmark::kMicrosecond);

void BM_CountingLabel(benchmark::State& state) {
    Text::SetTextScale(float(state.range(0)) / 100.0f);
    Assets::SetFolders({RUNGLE_BINARY_DIR "/assets"});
    Engine engine;
    GameObject& canvas = engine.persistentScene().AddObject("Canvas");
    canvas.AddComponent<RectTransform>().Stretch();
    GameObject& box = canvas.AddChild("Counter");
    auto& rt = box.AddComponent<RectTransform>();
    rt.sizeDelta = {300, 100};
    auto& label = box.AddComponent<Text>();
    label.fontSize = 72;
    DrawList list;
    int coins = 0;
    for (auto _ : state) {
        label.SetText("+" + std::to_string(coins++ % 1000));
        list.Clear();
        UiRenderer::Build(list, 1080, 1920);
        benchmark::DoNotOptimize(list.TriangleCount());
    }
    Text::SetTextScale(1.0f);
}
BENCHMARK(BM_CountingLabel)->Arg(100)->Arg(130)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rungle
