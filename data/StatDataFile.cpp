/*
 * Converts the four statistics numbers to a byte string and back, without touching the file
 * system. Encode appends each part in order and ends with a checksum over what it has built so
 * far. Decode tests length, mark, version, length for that version and checksum in turn, and reads
 * the numbers only after these pass; the first failure fills `why` and returns nothing.
 */
#include "data/StatDataFile.h"

#include <array>

#include "platform/Checksum.h"

namespace rungle {
namespace {

constexpr std::string_view kMagic = "RGST";

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Does no bounds check, so callers test the length first. The cast through unsigned char stops a
// byte of 0x80 or more from sign-extending over the higher bits.
std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

}  // namespace

std::string StatDataFile::Encode(const StatController::StatData& data) {
    std::string out(kMagic);
    PutU32(out, VERSION);
    for (std::int32_t v : {data.currentStreak, data.bestStreak, data.winCount, data.perfectCount})
        PutU32(out, static_cast<std::uint32_t>(v));
    // The checksum is computed before its own bytes are appended, so it covers 4 + 4 + 16 = 24
    // bytes, the same range Decode checks.
    PutU32(out, Crc32(out));
    return out;
}

std::optional<StatController::StatData> StatDataFile::Decode(std::string_view bytes, std::string& why) {
    if (bytes.size() != SIZE && bytes.size() != SIZE_UNCHECKED) {
        why = "it holds " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(SIZE);
        return std::nullopt;
    }
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        why = "it is not a statistics file";
        return std::nullopt;
    }
    const std::uint32_t version = GetU32(bytes, 4);
    // Size 0 marks an unknown version.
    const std::size_t size = version == VERSION ? SIZE : version == VERSION_UNCHECKED ? SIZE_UNCHECKED : 0;
    if (size == 0) {
        why = "it has format version " + std::to_string(version) + ", this build reads " +
              std::to_string(VERSION_UNCHECKED) + " and " + std::to_string(VERSION);
        return std::nullopt;
    }
    // Catches a length that is valid only for the other version, such as 28 bytes marked version
    // 1.
    if (bytes.size() != size) {
        why = "it holds " + std::to_string(bytes.size()) + " bytes, version " + std::to_string(version) + " has " +
              std::to_string(size);
        return std::nullopt;
    }
    if (version == VERSION && GetU32(bytes, 24) != Crc32(bytes.substr(0, 24))) {
        why = "its checksum does not match its contents";
        return std::nullopt;
    }
    std::array<std::int32_t, 4> v{};
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<std::int32_t>(GetU32(bytes, 8 + 4 * i));
    return StatController::StatData(v[0], v[1], v[2], v[3]);
}

}  // namespace rungle
