// Tearing down a word board of n rows, as at exit or a restart: each row's components are
// disabled (a row stops following theme changes) and their sequences stopped, after the board
// built its rows the way a restore does (a placement sequence per row, leaving as many slots).
// Target: linear in n — 4x the rows, about 4x the time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "puzzle/Rungle_Item.h"
#include "puzzle/Rungle_UI_Item_Manager.h"

namespace rungle {
namespace {

/// A board of `rows` rows, built as the restore of a saved chain builds it.
void BuildBoard(Engine& engine, int rows) {
    GameObject& boardObj = engine.persistentScene().AddObject("Board");
    auto& board = boardObj.AddComponent<Rungle_UI_Item_Manager>();
    board.firstItem = &boardObj.AddChild("First").AddComponent<Rungle_Item>();
    board.lastItem = &boardObj.AddChild("Last").AddComponent<Rungle_Item>();
    board.lastItem->isLastItem = true;
    board.listItem = {&boardObj.AddChild("Column").AddChild("Row").AddComponent<Rungle_Item>()};
    engine.Frame(1.0f / 60);
    board.SetupNewLevel("cold", "warm", 4);
    for (int i = 0; i < rows; ++i) board.UpdateText(i % 2 ? "cold" : "cord", i);
    engine.Frame(1.0f / 60);  // the placement sequences run and end
    engine.Frame(1.0f / 60);
}

void BM_BoardTeardown(benchmark::State& state) {
    const int rows = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        BuildBoard(*engine, rows);
        state.ResumeTiming();
        engine.reset();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_BoardTeardown)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace rungle
