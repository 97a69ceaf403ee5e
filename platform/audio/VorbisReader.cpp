/*
 * Checks an Ogg Vorbis file held in memory, then decodes it to mono floats piece by piece. Open
 * runs the cheap checks on the raw bytes before the decoder sees them, and returns a reader that
 * owns both the bytes and the decoder. Read continues where the last call stopped, keeping the
 * unused part of a decoded block in the reader's fields. Decode does both in one go and returns a
 * finished clip.
 */
#include "platform/audio/VorbisReader.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/Log.h"
#include "platform/audio/OggPackets.h"
#include "platform/audio/StbVorbisOpen.h"

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace rungle {
namespace {

constexpr size_t kPageHeader = 27;  ///< bytes of an Ogg page header before its segment table
// 65,307 bytes: the header, a full table of 255 segments, and 255 bytes in each of them.
constexpr size_t kMaxPage = kPageHeader + 255 + 255 * 255;

/// The Ogg page checksum (CRC-32, polynomial 0x04C11DB7, not reflected, starting at 0) of `n`
/// more bytes after a checksum of `crc` so far.
std::uint32_t OggCrc(std::uint32_t crc, const unsigned char* p, size_t n) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = r & 0x80000000u ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    // Takes one byte at a time from the top of the register, which lets a checksum be continued
    // over separate pieces of data.
    for (size_t i = 0; i < n; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ p[i]) & 0xFF];
    return crc;
}

/// True when the bytes end exactly at the end of an intact end-of-stream page: what a file that
/// was written whole looks like, and what a cut-off download does not.
bool EndsInLastPage(const std::string& bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    if (size < kPageHeader) return false;
    // A last page can't start further back than the largest page size, so a long file is not
    // searched whole.
    const size_t lowest = size > kMaxPage ? size - kMaxPage : 0;
    // Walks backwards from the last place a header still fits down to `lowest` itself; the
    // decrement inside the test lets it reach 0 without an unsigned index being used after
    // wrapping.
    for (size_t p = size - kPageHeader + 1; p-- > lowest;) {
        if (b[p] != 'O' || b[p + 1] != 'g' || b[p + 2] != 'g' || b[p + 3] != 'S') continue;
        const size_t segments = b[p + 26];
        if (p + kPageHeader + segments > size) continue;
        size_t body = 0;
        for (size_t s = 0; s < segments; ++s) body += b[p + kPageHeader + s];
        // The letters OggS can also occur inside sound data, so a match counts only if its page
        // ends exactly at the end of the file, has version 0 and carries the end-of-stream flag
        // (0x04).
        if (p + kPageHeader + segments + body != size || b[p + 4] != 0 || !(b[p + 5] & 0x04)) continue;
        // The checksum is taken with its own four bytes as zeros.
        const std::uint32_t stored = std::uint32_t(b[p + 22]) | std::uint32_t(b[p + 23]) << 8 |
                                     std::uint32_t(b[p + 24]) << 16 | std::uint32_t(b[p + 25]) << 24;
        const unsigned char zeros[4] = {0, 0, 0, 0};
        std::uint32_t crc = OggCrc(0, b + p, 22);
        crc = OggCrc(crc, zeros, 4);
        crc = OggCrc(crc, b + p + 26, size - p - 26);
        if (crc == stored) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<VorbisReader> VorbisReader::Open(std::string bytes, const std::string& name) {
    // Every refusal goes through here, so each logs one line with its reason and yields null.
    auto fail = [&](const std::string& why) -> std::unique_ptr<VorbisReader> {
        Log::Error(Format("audio: cannot read clip '%s' (%s)", name.c_str(), why.c_str()));
        return nullptr;
    };
    if (bytes.size() < 4 || bytes.compare(0, 4, "OggS") != 0) return fail("not an Ogg file");
    // The decoder takes its length as an int, so the cast below must not overflow.
    if (bytes.size() > size_t(INT32_MAX)) return fail("larger than 2 GB");
    if (!EndsInLastPage(bytes)) return fail("cut off or damaged: it does not end in a complete last page");
    if (auto comments = OggPackets::Packet(bytes, 1); !comments || !OggPackets::CommentHeaderFits(*comments))
        return fail("its comment header is damaged");
    std::unique_ptr<VorbisReader> reader(new VorbisReader());
    // The bytes move into the reader before the decoder opens, because it keeps pointing into
    // them; bytes_ must stay unchanged while vorbis_ is open.
    reader->bytes_ = std::move(bytes);
    int error = 0;
    reader->vorbis_ = OpenVorbisMemory(reinterpret_cast<const unsigned char*>(reader->bytes_.data()),
                                       int(reader->bytes_.size()), &error);
    if (!reader->vorbis_) return fail(Format("no Vorbis stream it decodes, stb_vorbis error %d", error));
    stb_vorbis_info info = stb_vorbis_get_info(reader->vorbis_);
    if (info.channels < 1 || info.sample_rate < 1000 || info.sample_rate > 192000)
        return fail(Format("%d channels at %u Hz", info.channels, info.sample_rate));
    reader->sampleRate_ = int(info.sample_rate);
    // Comes from the last page's position, and is 0 when stb_vorbis can't find one.
    reader->lengthFrames_ = stb_vorbis_stream_length_in_samples(reader->vorbis_);
    if (reader->lengthFrames_ == 0) return fail("no length in its last page");
    if (reader->lengthFrames_ > size_t(kMaxLengthSec) * info.sample_rate)
        return fail(Format("%zu frames, longer than %d s", reader->lengthFrames_, kMaxLengthSec));
    return reader;
}

VorbisReader::~VorbisReader() {
    if (vorbis_) stb_vorbis_close(vorbis_);
}

size_t VorbisReader::Read(float* out, size_t maxFrames) {
    size_t written = 0;
    while (written < maxFrames && framesRead_ < lengthFrames_) {
        // A decoded block may outlast one call: if 1,024 frames arrive and 1,000 are wanted, the
        // next Read starts at frame 1,000 of the same block.
        if (frameAt_ >= frameLength_) {
            if (!vorbis_) break;
            frameAt_ = 0;
            frameLength_ = stb_vorbis_get_frame_float(vorbis_, &frameChannels_, &frame_);
            if (frameLength_ <= 0 || frameChannels_ < 1) {
                // The end of the stream, or a packet it cannot decode: nothing more comes.
                frameLength_ = 0;
                stb_vorbis_close(vorbis_);
                // Null marks the stream as finished, so later calls return 0 and the destructor
                // doesn't close it twice.
                vorbis_ = nullptr;
                break;
            }
        }
        // The third limit stops at the announced length even if the decoder has more to give.
        const size_t n = std::min({size_t(frameLength_ - frameAt_), maxFrames - written, lengthFrames_ - framesRead_});
        // Channels are averaged, not summed: 0.5 left and 0.3 right give 0.4.
        const float scale = 1.0f / float(frameChannels_);
        for (size_t i = 0; i < n; ++i) {
            float sum = 0;
            for (int c = 0; c < frameChannels_; ++c) sum += frame_[c][size_t(frameAt_) + i];
            out[written + i] = std::clamp(sum * scale, -1.0f, 1.0f);
        }
        frameAt_ += int(n);
        written += n;
        framesRead_ += n;
    }
    return written;
}

std::optional<AudioClip> VorbisReader::Decode(std::string bytes, const std::string& name) {
    auto reader = Open(std::move(bytes), name);
    if (!reader) return std::nullopt;
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = reader->sampleRate();
    // resize fills with zeros, which is what leaves the tail silent when decoding stops early.
    clip.samples.resize(reader->lengthFrames());
    size_t got = reader->Read(clip.samples.data(), clip.samples.size());
    if (got < clip.samples.size())
        Log::Error(Format("audio: clip '%s' is damaged: decoding stopped at %.2f s of %.2f s, the rest is silent", name.c_str(),
                          double(got) / clip.sampleRate, double(clip.samples.size()) / clip.sampleRate));
    return clip;
}

}  // namespace rungle
