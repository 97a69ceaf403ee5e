// One frame of the whole game on the CPU, booted as a player boots it (loading scene, services,
// main scene): engine update and building the draw list, on the home screen and in a level with a
// few words played. What the desktop loop pays per frame before the GPU draws; a 60 Hz frame
// leaves 16.7 ms, and the aim is to stay well under 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "flow/GameController.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/backends/headless/Screenshot.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusOrder.h"
#include "platform/ui/KeyFocus.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiResources.h"
#include "puzzle/Rungle_GameplayController.h"
#include "screens/HomeUI.h"

namespace rungle {
namespace {

/// A fresh install, booted headless up to the home screen (about 8 s of game time).
struct BootedGame {
    App app;

    BootedGame()
        : app([] {
              AppOptions options;
              options.dataFolder = (std::filesystem::temp_directory_path() / "rungle-bench").string();
              std::filesystem::remove_all(options.dataFolder);
              options.assetFolders = {RUNGLE_BINARY_DIR "/assets"};
              options.headless = true;
              return options;
          }()) {
        Log::SetEcho(false);  // the game's log goes to its file; the results stay readable
        Application::SetSceneValue("adsAppKey", "bench");
        Application::SetSceneValue("adsFillRate", "0");
        app.Boot();
        Frames(8 * 60);
    }
    ~BootedGame() { app.Shutdown(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.engine().Frame(1.0f / 60);
    }
};

void MeasureFrames(benchmark::State& state, BootedGame& game) {
    DrawList list;
    for (auto _ : state) {
        game.app.engine().Frame(1.0f / 60);
        UiRenderer::Build(list, 1080, 1920);
        benchmark::DoNotOptimize(list.TriangleCount());
    }
    state.counters["triangles"] = double(list.TriangleCount());
    state.counters["commands"] = double(list.Commands().size());
}

void BM_HomeFrame(benchmark::State& state) {
    BootedGame game;
    MeasureFrames(state, game);
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);

/// Level 1 with one word played (by a hint) and a letter typed on the next row; false (and the
/// benchmark skipped) when the game did not get there.
bool StartLevel(benchmark::State& state, BootedGame& game) {
    Prefs::SetInt("TUT_FIRST", 1);  // no how-to-play popup over the board
    if (HomeUI::Instance) HomeUI::Instance->Button_PlayNow();
    game.Frames(60);
    auto* puzzle = Rungle_GameplayController::Instance;
    if (!puzzle || !GameController::Instance || GameController::Instance->currentLevel != 1) {
        state.SkipWithError("the level did not start");
        return false;
    }
    puzzle->Hint();  // plays the first word of a shortest chain
    game.Frames(10);
    if (puzzle->currentWordIndex != 1) {
        state.SkipWithError("the word was not played");
        return false;
    }
    puzzle->OnCharacterClick('e');
    game.Frames(60);
    return true;
}

void BM_LevelFrame(benchmark::State& state) {
    BootedGame game;
    if (StartLevel(state, game)) MeasureFrames(state, game);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

/// The same frame with the keyboard focus on the Hint button: what keeping the focus (a hit test
/// at its centre) and drawing its ring add to a frame.
void BM_LevelFrameFocused(benchmark::State& state) {
    BootedGame game;
    if (!StartLevel(state, game)) return;
    GameObject* hint = game.app.engine().FindObject("Button_Hint");
    Button* button = hint ? hint->GetComponent<Button>() : nullptr;
    if (!button) {
        state.SkipWithError("no Hint button");
        return;
    }
    KeyFocus::Focus(*button);
    MeasureFrames(state, game);
}
BENCHMARK(BM_LevelFrameFocused)->Unit(benchmark::kMicrosecond);

/// One Tab or arrow on the level screen: every element a tap could press there, in reading order.
void BM_FocusOrderOnLevel(benchmark::State& state) {
    BootedGame game;
    if (!StartLevel(state, game)) return;
    size_t count = 0;
    for (auto _ : state) {
        auto items = FocusOrder::Collect();
        count = items.size();
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["elements"] = double(count);
}
BENCHMARK(BM_FocusOrderOnLevel)->Unit(benchmark::kMicrosecond);

/// A headless screenshot of the level at 1080×1920, as a driver script under the tests takes it
/// (screenshotPng=fast): draw list, rasterising and the PNG file. The _SmallFile variant writes
/// with the general encoder, as for the pictures kept in docs/screens; _Raster stops before the
/// file. The "bytes" counter is the file's size.
void RunLevelScreenshot(benchmark::State& state, bool writeFile, SoftwareRenderer::PngWriter writer) {
    BootedGame game;
    Prefs::SetInt("TUT_FIRST", 1);
    if (HomeUI::Instance) HomeUI::Instance->Button_PlayNow();
    game.Frames(120);
    const std::string path = (std::filesystem::temp_directory_path() / "rungle-bench-shot.png").string();
    for (auto _ : state) {
        if (!writeFile) {
            SoftwareRenderer renderer(UiResources::Get().textures(), 1080, 1920);
            renderer.Clear(UiRenderer::CLEAR_COLOR);
            DrawList list;
            UiRenderer::Build(list, 1080, 1920);
            renderer.Render(list);
            benchmark::DoNotOptimize(renderer.Surface().pixels.data());
        } else if (!Screenshot::Save(path, 1080, 1920, writer)) {
            state.SkipWithError("the screenshot was not written");
        }
    }
    if (writeFile) state.counters["bytes"] = double(std::filesystem::file_size(path));
}
void BM_LevelScreenshot(benchmark::State& s) { RunLevelScreenshot(s, true, SoftwareRenderer::PngWriter::Fast); }
void BM_LevelScreenshot_SmallFile(benchmark::State& s) {
    RunLevelScreenshot(s, true, SoftwareRenderer::PngWriter::Small);
}
void BM_LevelScreenshot_Raster(benchmark::State& s) { RunLevelScreenshot(s, false, SoftwareRenderer::PngWriter::Fast); }
BENCHMARK(BM_LevelScreenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenshot_SmallFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenshot_Raster)->Unit(benchmark::kMillisecond);

/// The frames of the first hint of a run: the tap's frame and the next, where the hint lands.
/// Each round boots a fresh game, outside the timing.
void BM_FirstHintFrames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<BootedGame>();
        Prefs::SetInt("TUT_FIRST", 1);
        if (HomeUI::Instance) HomeUI::Instance->Button_PlayNow();
        game->Frames(60);
        auto* puzzle = Rungle_GameplayController::Instance;
        if (!puzzle || puzzle->currentWordIndex != 0) {
            state.SkipWithError("the level did not start");
            return;
        }
        state.ResumeTiming();
        puzzle->Hint();
        game->Frames(2);
        state.PauseTiming();
        if (puzzle->currentWordIndex != 1) {
            state.SkipWithError("the hint was not played");
            return;
        }
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstHintFrames)->Unit(benchmark::kMicrosecond)->Iterations(5);

}  // namespace
}  // namespace rungle
