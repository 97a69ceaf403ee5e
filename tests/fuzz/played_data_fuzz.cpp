// The played-data file: any bytes decode to a record or a reason, and a record that decodes
// encodes back to itself.
#include <cstdlib>

#include "puzzle/PlayedData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rungle;
    fuzz::Quiet();
    std::string why;
    const std::optional<PlayedData> record = PlayedData::Decode(fuzz::Text(data, size), why);
    if (!record) return 0;
    std::string again;
    if (PlayedData::Decode(PlayedData::Encode(*record), again) != record) std::abort();
    return 0;
}
