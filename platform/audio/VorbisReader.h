#pragma once
// VorbisReader: decodes an Ogg Vorbis file held in memory (one logical stream, any channel count,
// mixed down to mono at the file's own rate) a slice at a time, so a long clip can be decoded
// across frames; the decoder is stb_vorbis (compiled in StbVorbisImpl.cpp). A file is checked
// whole before a sample is decoded: it must start with Vorbis headers and end in a complete,
// intact last page, so a cut-off or damaged file is refused with one log line instead of playing
// a part of itself. Knows nothing of assets, caches or playback.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"

struct stb_vorbis;

namespace rungle {

class VorbisReader {
public:
    /// Longest clip accepted, in seconds: a length beyond it is taken for damage.
    static constexpr int kMaxLengthSec = 600;

    /// A reader over `bytes` (kept inside it), named `name` in log lines; null with one log line
    /// ("audio: cannot read clip '<name>' (...)") when the bytes are not a whole Ogg Vorbis file
    /// this reader decodes: not Ogg, no Vorbis headers, cut off, damaged at the end, an
    /// unreasonable rate, channel count or length. Never throws on bad input.
    static std::unique_ptr<VorbisReader> Open(std::string bytes, const std::string& name);
    ~VorbisReader();
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    /// Frames per second of the file (and of the mono output).
    int sampleRate() const { return sampleRate_; }
    /// Frames in the whole stream, from its last page.
    size_t lengthFrames() const { return lengthFrames_; }
    /// Frames handed out by Read so far.
    size_t framesRead() const { return framesRead_; }

    /// Decodes up to `maxFrames` more frames, mixed to mono (-1..1), into `out`; returns how many
    /// it wrote, 0 once the stream has ended (or stopped decoding: a damaged middle page). Never
    /// writes past lengthFrames() in all.
    size_t Read(float* out, size_t maxFrames);

    /// The whole file decoded at once (tools, tests, benchmarks); nullopt (logged) as Open.
    static std::optional<AudioClip> Decode(std::string bytes, const std::string& name);

private:
    VorbisReader() = default;

    std::string bytes_;
    stb_vorbis* vorbis_ = nullptr;
    int sampleRate_ = 0;
    size_t lengthFrames_ = 0;
    size_t framesRead_ = 0;
    // The decoded frame not yet handed out: stb_vorbis's own buffers, valid until its next call.
    float** frame_ = nullptr;
    int frameChannels_ = 0;
    int frameLength_ = 0;
    int frameAt_ = 0;
};

}  // namespace rungle
