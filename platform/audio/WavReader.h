#pragma once
// WavReader: decodes RIFF WAVE files of uncompressed PCM (8-, 16-, 24- or 32-bit integers, or
// 32-bit floats; any channel count, mixed down to mono). Knows nothing of assets or playback.
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace rungle {

class WavReader {
public:
    /// The clip in `bytes`, named `name`; nullopt with a log line ("audio: ...") when the bytes
    /// are not a WAV this reader decodes. Never throws on bad input.
    static std::optional<AudioClip> Decode(std::string_view bytes, const std::string& name);
};

}  // namespace rungle
