// A WAV clip: decoded or refused, never read past its bytes.
#include <cmath>
#include <cstdlib>

#include "platform/audio/WavReader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rungle;
    fuzz::Quiet();
    const auto clip = WavReader::Decode(fuzz::Text(data, size), "fuzz");
    if (!clip) return 0;
    // The mixer trusts a clip's rate and its samples' range.
    if (clip->sampleRate <= 0) std::abort();
    for (float s : clip->samples)
        if (!(std::fabs(s) <= 1.0f)) std::abort();
    return 0;
}
