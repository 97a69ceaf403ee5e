// An Ogg Vorbis clip through our reader over stb_vorbis: opened or refused, then decoded a
// slice at a time as the mixer streams it, never past the length it announced.
#include <cstdlib>
#include <vector>

#include "platform/audio/VorbisReader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rungle;
    fuzz::Quiet();
    auto reader = VorbisReader::Open(std::string(fuzz::Text(data, size)), "fuzz");
    if (!reader) return 0;
    std::vector<float> slice(4096);
    while (reader->Read(slice.data(), slice.size()) > 0) {
    }
    if (reader->framesRead() > reader->lengthFrames()) std::abort();
    return 0;
}
