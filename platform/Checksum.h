#pragma once
// Checksum: the CRC-32 our own file formats end with (the zlib/PNG polynomial, 0xEDB88320
// reflected), so one flipped bit or a cut-off file is noticed instead of being taken as data.
// Not a guard against anyone forging a file, only against damage.
#include <cstdint>
#include <string_view>

namespace rungle {

/// CRC-32 of `bytes`; "123456789" gives 0xCBF43926.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace rungle
