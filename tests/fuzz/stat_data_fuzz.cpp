// The statistics file: any bytes decode to the four numbers or a reason, and what decodes
// encodes back to itself.
#include <cstdlib>

#include "data/StatDataFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rungle;
    fuzz::Quiet();
    std::string why;
    const auto stats = StatDataFile::Decode(fuzz::Text(data, size), why);
    if (!stats) return 0;
    std::string again;
    if (StatDataFile::Decode(StatDataFile::Encode(*stats), again) != stats) std::abort();
    return 0;
}
