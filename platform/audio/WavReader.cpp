/*
 * Walks the chunks of a RIFF file, remembers the format chunk, and converts the first data chunk
 * to mono floats. The format must come before the data, because Supported and the frame size
 * depend on it; other chunks are skipped by their stated size. Each frame is the average of its
 * channels, read one at a time by Sample.
 */
#include "platform/audio/WavReader.h"

#include <cstdint>
#include <cstring>

#include "platform/Log.h"

namespace rungle {
namespace {

// Little-endian read; the caller checks that the bytes exist. Going through uint8_t keeps a byte
// of 0x80 or more from being sign-extended where char is signed.
std::uint32_t U32(std::string_view b, size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t U16(std::string_view b, size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

struct WavFormat {
    int tag = 0, channels = 0, rate = 0, bits = 0;
};

/// One sample at `p` as -1..1.
float Sample(const char* p, const WavFormat& f) {
    switch (f.bits) {
        case 8: return (float(std::uint8_t(p[0])) - 128.0f) / 128.0f;
        case 16: return float(std::int16_t(std::uint8_t(p[0]) | std::uint8_t(p[1]) << 8)) / 32768.0f;
        // The three bytes fill the top of the word so that the shift back extends the sign: 00 00
        // 80 becomes 0x80000000, then -8388608, then -1.0.
        case 24: {
            std::int32_t v = std::int32_t(std::uint32_t(std::uint8_t(p[0])) << 8 | std::uint32_t(std::uint8_t(p[1])) << 16 |
                                          std::uint32_t(std::uint8_t(p[2])) << 24);
            return float(v >> 8) / 8388608.0f;
        }
        default: {
            std::uint32_t u;
            // Supported leaves only 32-bit samples for this case. They are copied because `p` need
            // not be aligned.
            std::memcpy(&u, p, 4);
            if (f.tag == 3) {
                float v;
                std::memcpy(&v, &u, 4);
                // Only NaN differs from itself; it becomes silence so it cannot spread through the
                // mix.
                return v != v ? 0.0f : (v > 1 ? 1 : v < -1 ? -1 : v);
            }
            return float(double(std::int32_t(u)) / 2147483648.0);
        }
    }
}

// Tag 1 is integer PCM and tag 3 is float. Passing this also guarantees a frame size above zero
// for the division in Decode.
bool Supported(const WavFormat& f) {
    if (f.channels < 1 || f.rate < 1000 || f.rate > 192000) return false;
    if (f.tag == 1) return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    return f.tag == 3 && f.bits == 32;
}

}  // namespace

std::optional<AudioClip> WavReader::Decode(std::string_view b, const std::string& name) {
    auto fail = [&](const char* why) -> std::optional<AudioClip> {
        Log::Error(Format("audio: cannot read clip '%s' (%s)", name.c_str(), why));
        return std::nullopt;
    };
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return fail("not a RIFF WAVE file");
    WavFormat f;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        size_t size = U32(b, at + 4);
        size_t body = at + 8;
        size_t avail = b.size() - body;
        if (id == "fmt ") {
            if (size < 16 || avail < 16) return fail("short format chunk");
            f.tag = U16(b, body);
            f.channels = U16(b, body + 2);
            f.rate = int(U32(b, body + 4));
            f.bits = U16(b, body + 14);
            // The extensible form keeps the real tag in the first two bytes of its subformat
            // field, at offset 24.
            if (f.tag == 0xFFFE && size >= 26 && avail >= 26) f.tag = U16(b, body + 24);  // extensible
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail("data before format");
            if (!Supported(f)) return fail("unsupported sample format");
            size_t frameBytes = size_t(f.channels) * size_t(f.bits / 8);
            size_t bytes = size < avail ? size : avail;  // a cut-off file keeps what is there
            // A partial last frame is dropped: 603 bytes of 16-bit stereo give 150 frames.
            size_t frames = bytes / frameBytes;
            AudioClip clip;
            clip.name = name;
            clip.sampleRate = f.rate;
            clip.samples.resize(frames);
            for (size_t i = 0; i < frames; ++i) {
                float sum = 0;
                for (int c = 0; c < f.channels; ++c) sum += Sample(b.data() + body + i * frameBytes + size_t(c) * size_t(f.bits / 8), f);
                clip.samples[i] = sum / float(f.channels);
            }
            return clip;
        }
        // Chunks are padded to an even length that the size field does not count: a 5-byte body at
        // 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return fail("no data chunk");
}

}  // namespace rungle
