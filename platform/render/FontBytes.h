#pragma once
// FontBytes: big-endian reads from a font file held in memory, with a bounds test, for the
// checks that walk a font before stb_truetype does (FontCheck, FontCheckGpos). The reads
// themselves trust the caller to have asked Fits first.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rungle {

/// A table's place in the file.
struct FontRange {
    std::size_t offset = 0, length = 0;
};

class FontBytes {
public:
    explicit FontBytes(const std::vector<uint8_t>& data) : data_(data) {}

    bool Fits(std::size_t offset, std::size_t length) const {
        return offset <= data_.size() && length <= data_.size() - offset;
    }
    uint32_t U8(std::size_t at) const { return data_[at]; }
    uint32_t U16(std::size_t at) const { return uint32_t(data_[at]) << 8 | data_[at + 1]; }
    uint32_t U32(std::size_t at) const { return U16(at) << 16 | U16(at + 2); }

private:
    const std::vector<uint8_t>& data_;
};

}  // namespace rungle
