#pragma once
// StatDataFile: the byte layout of the statistics file — "RGST", a format version, the four
// numbers and a CRC-32 of everything before it, all little-endian 32-bit, 28 bytes in all.
// Version 1 files (24 bytes, no checksum) are still read; every save writes version 2. Knows
// nothing of where the file lives.
#include <optional>
#include <string>
#include <string_view>

#include "data/StatController.h"

namespace rungle {

class StatDataFile {
public:
    static constexpr std::uint32_t VERSION = 2;
    static constexpr std::size_t SIZE = 28;
    /// The version before the checksum, and its size.
    static constexpr std::uint32_t VERSION_UNCHECKED = 1;
    static constexpr std::size_t SIZE_UNCHECKED = 24;

    static std::string Encode(const StatController::StatData& data);
    /// The record, or nullopt with the reason in `why` (wrong size, not our file, unknown
    /// version, checksum not matching).
    static std::optional<StatController::StatData> Decode(std::string_view bytes, std::string& why);
};

}  // namespace rungle
