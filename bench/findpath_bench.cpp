// Hint search speed on the game's word list: a typical level, the farthest pair of words, an end
// word that cannot be reached (the plain search visits the whole part of the list around the
// start word) and the slowest pair found by timing them all, each beside the plain string search
// it replaces. The "allocs" counter is heap allocations per search (the chain's vector is reused,
// as the game can). Beside them, counting every shortest chain for the same pairs (the win
// screen's "n shortest ladders") and the whole look back on a won level.
// Run: rungle_bench --benchmark_filter='Find|Ladders|Review'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "puzzle/HintSearch.h"
#include "puzzle/LadderReview.h"
#include "puzzle/ShortestLadders.h"
#include "tests/unit/daily/GameLists.h"

// Counts every allocation of the bench program, so a search can show it makes none. A relaxed
// increment beside malloc does not move the other figures.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC takes the pairing of this new with free for a mismatch where it inlines a delete.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace rungle {
namespace {

using test::ReadWords;

std::pair<std::string, std::string> LevelEnds(int level) {
    std::ifstream in(std::string(RUNGLE_SOURCE_DIR) + "/assets/Rungle/Level " + std::to_string(level) + ".json");
    auto list = nlohmann::json::parse(in).at("listWord").get<std::vector<std::string>>();
    return {list.front(), list.back()};
}

/// Distances in moves from `from` to every word; -1 where it cannot be reached.
std::vector<int> Distances(const WordGraph& graph, int32_t from) {
    std::vector<int> distance(size_t(graph.Size()), -1);
    std::deque<int32_t> queue{from};
    distance[size_t(from)] = 0;
    while (!queue.empty()) {
        int32_t u = queue.front();
        queue.pop_front();
        for (int p = 0; p < graph.Length(u); ++p) {
            if (graph.GroupOf(u, p) == WordGraph::kNone) continue;
            for (int32_t v : graph.Members(graph.GroupOf(u, p)))
                if (distance[size_t(v)] < 0) {
                    distance[size_t(v)] = distance[size_t(u)] + 1;
                    queue.push_back(v);
                }
        }
    }
    return distance;
}

struct Fixture {
    std::vector<std::string> words = ReadWords("accepted.txt"), common = ReadWords("common.txt"),
                             commonEasy = ReadWords("common-easy.txt");
    HintSearch search{words, common, commonEasy};
    std::unordered_set<std::string> wordSet{words.begin(), words.end()}, commonSet{common.begin(), common.end()},
        commonEasySet{commonEasy.begin(), commonEasy.end()};
    /// The ends of level 120 of the game: six moves.
    std::pair<std::string, std::string> typical = LevelEnds(120);
    std::pair<std::string, std::string> farthest, unreachable;
    /// The slowest search found when timing every pair of the list (the search meets late and
    /// orders many chains of equal length).
    std::pair<std::string, std::string> slowest{"glia", "ripe"};

    Fixture() {
        const WordGraph& graph = search.Graph();
        // The largest part of the list in which every word reaches every other.
        std::vector<int> part(size_t(graph.Size()), -1);
        int32_t largestRoot = 0;
        size_t largestSize = 0;
        for (int32_t id = 0; id < graph.Size(); ++id) {
            if (part[size_t(id)] >= 0) continue;
            auto distance = Distances(graph, id);
            size_t size = 0;
            for (int32_t v = 0; v < graph.Size(); ++v)
                if (distance[size_t(v)] >= 0) part[size_t(v)] = id, ++size;
            if (size > largestSize) largestSize = size, largestRoot = id;
        }
        int most = -1;
        for (int32_t a = 0; a < graph.Size(); ++a) {
            if (part[size_t(a)] != largestRoot) continue;
            auto distance = Distances(graph, a);
            for (int32_t b = 0; b < graph.Size(); ++b)
                if (distance[size_t(b)] > most) most = distance[size_t(b)], farthest = {graph.Word(a), graph.Word(b)};
        }
        for (int32_t id = 0; id < graph.Size() && unreachable.second.empty(); ++id)
            if (part[size_t(id)] != largestRoot) unreachable = {farthest.first, graph.Word(id)};
    }
};

Fixture& Words() {
    static Fixture fixture;
    return fixture;
}

void Label(benchmark::State& state, const std::pair<std::string, std::string>& pair, size_t chainSize) {
    state.SetLabel(pair.first + " -> " + pair.second + ", " + std::to_string(chainSize) + " words");
}

void RunFind(benchmark::State& state, std::pair<std::string, std::string> Fixture::*which) {
    const auto& pair = Words().*which;
    std::vector<std::string> chain;
    Words().search.FindInto(pair.first, pair.second, chain);  // the room for the chain
    const long before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        Words().search.FindInto(pair.first, pair.second, chain);
        benchmark::DoNotOptimize(chain.data());
    }
    const long made = allocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs"] = double(made) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    Label(state, pair, chain.size());
}

void RunPlain(benchmark::State& state, std::pair<std::string, std::string> Fixture::*which) {
    const Fixture& f = Words();
    const auto& pair = f.*which;
    size_t size = 0;
    for (auto _ : state) {
        auto chain = StraightforwardFindPath(pair.first, pair.second, f.wordSet, f.commonSet, f.commonEasySet);
        size = chain.size();
        benchmark::DoNotOptimize(chain);
    }
    Label(state, pair, size);
}

void BM_Find_Typical(benchmark::State& s) { RunFind(s, &Fixture::typical); }
void BM_Find_Farthest(benchmark::State& s) { RunFind(s, &Fixture::farthest); }
void BM_Find_Unreachable(benchmark::State& s) { RunFind(s, &Fixture::unreachable); }
void BM_Find_Slowest(benchmark::State& s) { RunFind(s, &Fixture::slowest); }
void BM_FindPlain_Typical(benchmark::State& s) { RunPlain(s, &Fixture::typical); }
void BM_FindPlain_Farthest(benchmark::State& s) { RunPlain(s, &Fixture::farthest); }
void BM_FindPlain_Unreachable(benchmark::State& s) { RunPlain(s, &Fixture::unreachable); }

void BM_FindBuild(benchmark::State& state) {
    const Fixture& f = Words();
    for (auto _ : state) benchmark::DoNotOptimize(HintSearch(f.words, f.common, f.commonEasy));
}

/// Both distances and the count, as the win screen asks for them.
void RunCount(benchmark::State& state, std::pair<std::string, std::string> Fixture::*which) {
    const auto& pair = Words().*which;
    ShortestLadders ladders(Words().search.Graph());
    ladders.Measure(pair.first, pair.second);  // the layers' room
    const long before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) benchmark::DoNotOptimize(ladders.Measure(pair.first, pair.second));
    const long made = allocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs"] = double(made) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.SetLabel(pair.first + " -> " + pair.second + ", " + std::to_string(ladders.Best()) + " moves, " +
                   std::to_string(ladders.Count()) + " chains");
}

void BM_Ladders_Typical(benchmark::State& s) { RunCount(s, &Fixture::typical); }
void BM_Ladders_Farthest(benchmark::State& s) { RunCount(s, &Fixture::farthest); }
void BM_Ladders_Unreachable(benchmark::State& s) { RunCount(s, &Fixture::unreachable); }
void BM_Ladders_Slowest(benchmark::State& s) { RunCount(s, &Fixture::slowest); }

/// A won level looked back on: the best chain, the count and the marks of the player's chain (here
/// the hint's own chain, played through).
void BM_Review_Typical(benchmark::State& state) {
    const auto& [start, end] = Words().typical;
    ShortestLadders ladders(Words().search.Graph());
    std::vector<std::string> rungs = Words().search.Find(start, end);  // end first
    rungs.pop_back();
    std::reverse(rungs.begin(), rungs.end());
    for (auto _ : state) benchmark::DoNotOptimize(LadderReview::Make(Words().search, ladders, start, end, rungs, {}));
}

BENCHMARK(BM_Find_Typical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Find_Farthest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Find_Unreachable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Find_Slowest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPlain_Typical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPlain_Farthest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPlain_Unreachable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ladders_Typical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ladders_Farthest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ladders_Unreachable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ladders_Slowest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Review_Typical)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rungle
