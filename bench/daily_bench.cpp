// The daily ladder's choice on the game's word lists and levels: building the picker (done once a
// run, as the main scene opens) and choosing one date's ladder (once a day, or when the date
// changes while the game runs). Run: rungle_bench --benchmark_filter=Daily
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/DailyStats.h"
#include "puzzle/DailyPick.h"
#include "tests/unit/daily/GameLists.h"

namespace rungle {
namespace {

using test::LevelEnds;
using test::ReadWords;

struct Lists {
    std::vector<std::string> words = ReadWords("accepted.txt"), common = ReadWords("common.txt"),
                             easy = ReadWords("common-easy.txt"), ends = LevelEnds();
};

const Lists& TheLists() {
    static const Lists lists;
    return lists;
}

void BM_DailyReadLevelEnds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LevelEnds());
}

void BM_DailyBuild(benchmark::State& state) {
    const Lists& l = TheLists();
    for (auto _ : state) {
        DailyPick pick(l.words, l.common, l.easy, l.ends);
        benchmark::DoNotOptimize(pick.Pool().data());
    }
}

void BM_DailyFor(benchmark::State& state) {
    const Lists& l = TheLists();
    const DailyPick pick(l.words, l.common, l.easy, l.ends);
    std::string date = "2027-01-01";
    for (auto _ : state) {
        benchmark::DoNotOptimize(pick.For(date));
        date = DailyStats::DayBefore(date);  // a new date each time, the year before and back
        if (date < "2026-01-01") date = "2027-01-01";
    }
}

}  // namespace
}  // namespace rungle

BENCHMARK(rungle::BM_DailyReadLevelEnds)->Unit(benchmark::kMillisecond);
BENCHMARK(rungle::BM_DailyBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(rungle::BM_DailyFor)->Unit(benchmark::kMicrosecond);
