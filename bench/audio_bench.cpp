// Music decoding cost: the theme (32 s of Ogg Vorbis, mono, 22,050 Hz) decoded whole, as a load
// would stall a frame on it, and one slice of it, as the audio ticker decodes it once a frame
// (AudioClips::kDecodeFramesPerSlice frames); the WAV effects read whole for comparison.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/VorbisReader.h"
#include "platform/audio/WavReader.h"

namespace rungle {
namespace {

std::string Bytes(const char* file) {
    Log::SetEcho(false);
    auto bytes = Files::ReadAll(std::string(RUNGLE_SOURCE_DIR) + "/assets/sounds/" + file);
    return bytes ? *bytes : std::string();
}

void BM_DecodeThemeWhole(benchmark::State& state) {
    const std::string bytes = Bytes("theme.ogg");
    size_t frames = 0;
    for (auto _ : state) {
        auto clip = VorbisReader::Decode(bytes, "sounds/theme");
        if (!clip) {
            state.SkipWithError("theme.ogg does not decode");
            return;
        }
        frames = clip->samples.size();
        benchmark::DoNotOptimize(clip->samples.data());
    }
    state.counters["frames"] = double(frames);
    state.SetItemsProcessed(state.iterations() * std::int64_t(frames));
}
BENCHMARK(BM_DecodeThemeWhole)->Unit(benchmark::kMillisecond);

/// One slice in the middle of the theme; opening the reader is not part of it.
void BM_DecodeThemeSlice(benchmark::State& state) {
    const std::string bytes = Bytes("theme.ogg");
    std::vector<float> out(AudioClips::kDecodeFramesPerSlice);
    std::unique_ptr<VorbisReader> reader;
    for (auto _ : state) {
        state.PauseTiming();
        if (!reader || reader->framesRead() + out.size() > reader->lengthFrames()) {
            reader = VorbisReader::Open(bytes, "sounds/theme");
            if (!reader) {
                state.SkipWithError("theme.ogg does not open");
                return;
            }
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(reader->Read(out.data(), out.size()));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(out.size()));
}
BENCHMARK(BM_DecodeThemeSlice)->Unit(benchmark::kMicrosecond);

void BM_ReadWinJingleWav(benchmark::State& state) {
    const std::string bytes = Bytes("win_2.wav");
    for (auto _ : state) benchmark::DoNotOptimize(WavReader::Decode(bytes, "sounds/win_2"));
}
BENCHMARK(BM_ReadWinJingleWav)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rungle
