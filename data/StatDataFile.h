#pragma once
// StatDataFile: the byte layout of the statistics file — "RGST", a format version, then the four
// numbers, all little-endian 32-bit, 24 bytes in all. Knows nothing of where the file lives.
#include <optional>
#include <string>
#include <string_view>

#include "data/StatController.h"

namespace rungle {

class StatDataFile {
public:
    static constexpr std::uint32_t VERSION = 1;
    static constexpr std::size_t SIZE = 24;

    static std::string Encode(const StatController::StatData& data);
    /// The record, or nullopt with the reason in `why` (wrong size, not our file, newer version).
    static std::optional<StatController::StatData> Decode(std::string_view bytes, std::string& why);
};

}  // namespace rungle
