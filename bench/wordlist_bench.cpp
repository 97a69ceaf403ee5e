// Word-list speed: loading the game's list and a generated 100,000-word list (split, trim,
// lower-case, add), on the calling thread and on the loader thread, and the membership test the
// hint search makes up to 26 times per letter position of every word it expands.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <chrono>
#include <thread>

#include "platform/Assets.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "puzzle/WordController_Custom.h"

namespace rungle {
namespace {

/// The game's assets, and a temporary folder holding "words/generated-100k": 100,000 distinct
/// mixed-case words of 4 to 9 letters with CRLF line ends, as a hand-edited list might have.
struct GeneratedLists {
    std::string folder = std::filesystem::temp_directory_path() / ("rungle-wordlist-bench-" + std::to_string(::getpid()));
    GeneratedLists() {
        Log::SetEcho(false);
        std::filesystem::create_directories(folder + "/words");
        std::mt19937 random(100000);
        std::ofstream out(folder + "/words/generated-100k.txt", std::ios::binary);
        for (int i = 0; i < 100000; ++i) {
            std::string word;
            for (int n = 4 + int(random() % 6); n > 0; --n) word += char((random() % 2 ? 'a' : 'A') + random() % 26);
            out << word << char('a' + i % 26) << char('a' + (i / 26) % 26) << char('a' + (i / 676) % 26)
                << char('a' + (i / 17576) % 26) << "\r\n";
        }
        Assets::SetFolders({folder, std::string(RUNGLE_SOURCE_DIR) + "/assets"});
    }
    ~GeneratedLists() { std::filesystem::remove_all(folder); }
};

const GeneratedLists& TheGeneratedLists() {
    static GeneratedLists lists;
    return lists;
}

void Load(benchmark::State& state, const char* name, bool onThread) {
    TheGeneratedLists();
    std::size_t words = 0;
    for (auto _ : state) {
        // Not in a scene: no hooks run, the bench drives the list itself.
        auto owner = std::make_unique<GameObject>("Words");
        auto& list = owner->AddComponent<WordController_Custom>();
        list.fileName = name;
        list.Initialize(onThread);
        // Polled about as often as a frame would, so the poll does not compete with the loader.
        while (!list.IsReady()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        words = list.WordCount();
        state.PauseTiming();  // freeing the set is not part of loading
        owner.reset();
        state.ResumeTiming();
    }
    state.counters["words"] = double(words);
    state.SetItemsProcessed(state.iterations() * std::int64_t(words));
}

void BM_LoadAccepted(benchmark::State& state) { Load(state, "words/accepted", false); }
void BM_LoadAcceptedOnThread(benchmark::State& state) { Load(state, "words/accepted", true); }
void BM_LoadGenerated100k(benchmark::State& state) { Load(state, "words/generated-100k", false); }
void BM_LoadGenerated100kOnThread(benchmark::State& state) { Load(state, "words/generated-100k", true); }
BENCHMARK(BM_LoadAccepted)->Unit(benchmark::kMillisecond);
// Wall time: the work is on the loader thread; the main thread only splits the text and polls.
BENCHMARK(BM_LoadAcceptedOnThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadGenerated100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGenerated100kOnThread)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Every one-letter change of a real word: mostly misses, as in the hint search.
void BM_ContainNeighbours(benchmark::State& state) {
    TheGeneratedLists();
    GameObject owner("Words");
    auto& list = owner.AddComponent<WordController_Custom>();
    list.fileName = "words/accepted";
    list.Initialize(false);
    std::string word = "cold";
    std::int64_t lookups = 0;
    for (auto _ : state) {
        int found = 0;
        for (std::size_t i = 0; i < word.size(); ++i) {
            std::string next = word;
            for (char c = 'a'; c <= 'z'; ++c) {
                next[i] = c;
                found += list.Contain(next);
            }
        }
        benchmark::DoNotOptimize(found);
        lookups += 4 * 26;
    }
    state.SetItemsProcessed(lookups);
}
BENCHMARK(BM_ContainNeighbours);

}  // namespace
}  // namespace rungle
