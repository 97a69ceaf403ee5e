#include "platform/render/FastPng.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace rungle {
namespace {

/// Deflate's bits go out lowest first; a Huffman code goes out highest bit first, so codes are
/// stored reversed.
uint32_t Reverse(uint32_t code, int bits) {
    uint32_t out = 0;
    for (int i = 0; i < bits; ++i) out |= ((code >> i) & 1u) << (bits - 1 - i);
    return out;
}

/// A code with its extra bits, ready to be written as one.
struct Bits {
    uint32_t value = 0;
    int count = 0;
};

/// The fixed Huffman code of a literal or length symbol (0 to 287).
Bits FixedCode(int symbol) {
    if (symbol < 144) return {Reverse(uint32_t(0x30 + symbol), 8), 8};
    if (symbol < 256) return {Reverse(uint32_t(0x190 + symbol - 144), 9), 9};
    if (symbol < 280) return {Reverse(uint32_t(symbol - 256), 7), 7};
    return {Reverse(uint32_t(0xC0 + symbol - 280), 8), 8};
}

constexpr int kMinMatch = 3, kMaxMatch = 258, kWindow = 32768;

/// The code of every literal and of every match length, made once.
struct Codes {
    std::array<Bits, 256> literal;
    std::array<Bits, kMaxMatch + 1> length;
    Bits end;

    Codes() {
        static constexpr int base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (int c = 0; c < 256; ++c) literal[size_t(c)] = FixedCode(c);
        end = FixedCode(256);
        for (int i = 0; i < 29; ++i) {
            const int last = i + 1 < 29 ? base[i + 1] - 1 : kMaxMatch;
            for (int len = base[i]; len <= last && len <= kMaxMatch; ++len) {
                Bits code = FixedCode(257 + i);
                code.value |= uint32_t(len - base[i]) << code.count;
                code.count += extra[i];
                length[size_t(len)] = code;
            }
        }
    }
};

/// The fixed code of a match distance (1 to 32768) with its extra bits.
Bits DistanceCode(int distance) {
    int code = 0, base = 1, extra = 0;
    // Codes 0-3 cover one distance each; from code 4 on, every two codes double the span.
    while (true) {
        const int span = 1 << extra;
        if (distance < base + span) break;
        base += span;
        ++code;
        if (code >= 4 && code % 2 == 0) ++extra;
    }
    return {Reverse(uint32_t(code), 5) | (uint32_t(distance - base) << 5), 5 + extra};
}

class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void Put(Bits bits) {
        buffer_ |= uint64_t(bits.value) << used_;
        used_ += bits.count;
        if (used_ >= 32) {
            for (int i = 0; i < 4; ++i) out_.push_back(uint8_t(buffer_ >> (8 * i)));
            buffer_ >>= 32;
            used_ -= 32;
        }
    }
    void Flush() {
        for (; used_ > 0; used_ -= 8, buffer_ >>= 8) out_.push_back(uint8_t(buffer_));
        used_ = 0;
    }

private:
    std::vector<uint8_t>& out_;
    uint64_t buffer_ = 0;
    int used_ = 0;
};

/// How many bytes from `at` repeat the bytes `distance` back, up to `limit`.
int MatchLength(const uint8_t* at, int distance, int limit) {
    const uint8_t* from = at - distance;
    int n = 0;
    while (n + 8 <= limit) {
        uint64_t a, b;
        std::memcpy(&a, at + n, 8);
        std::memcpy(&b, from + n, 8);
        if (a != b) return n + __builtin_ctzll(a ^ b) / 8;
        n += 8;
    }
    while (n < limit && at[n] == from[n]) ++n;
    return n;
}

uint32_t Adler32(const uint8_t* data, size_t size) {
    uint32_t a = 1, b = 0;
    while (size > 0) {
        // The most bytes before the sums could overflow 32 bits.
        const size_t block = size < 5552 ? size : 5552;
        for (size_t i = 0; i < block; ++i) b += a += data[i];
        a %= 65521;
        b %= 65521;
        data += block;
        size -= block;
    }
    return (b << 16) | a;
}

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

/// The zlib stream of the rows, each led by filter byte 0 (none).
std::vector<uint8_t> Compress(const std::vector<uint8_t>& raw, size_t rowBytes) {
    static const Codes codes;
    std::vector<uint8_t> out;
    out.reserve(raw.size() / 8 + 1024);
    out.push_back(0x78);  // deflate, 32 KB window
    out.push_back(0x01);  // no dictionary, fastest; makes the header a multiple of 31
    BitWriter bits(out);
    bits.Put({1 | (1 << 1), 3});  // the last block, fixed Huffman codes
    const int left = 4;           // the pixel to the left
    const int up = rowBytes <= size_t(kWindow) ? int(rowBytes) : 0;  // the byte above, if in reach
    const Bits leftCode = DistanceCode(left);
    const Bits upCode = up ? DistanceCode(up) : Bits{};
    const uint8_t* data = raw.data();
    const size_t size = raw.size();
    for (size_t i = 0; i < size;) {
        const int limit = int(std::min(size - i, size_t(kMaxMatch)));
        const int byLeft = i >= size_t(left) ? MatchLength(data + i, left, limit) : 0;
        const int byUp = up && i >= size_t(up) ? MatchLength(data + i, up, limit) : 0;
        const int best = std::max(byLeft, byUp);
        if (best < kMinMatch) {
            bits.Put(codes.literal[data[i]]);
            ++i;
            continue;
        }
        bits.Put(codes.length[size_t(best)]);
        bits.Put(byUp >= byLeft ? upCode : leftCode);
        i += size_t(best);
    }
    bits.Put(codes.end);
    bits.Flush();
    const uint32_t adler = Adler32(data, size);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(adler >> shift));
    return out;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size) {
    PutBigEndian(out, uint32_t(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    PutBigEndian(out, Crc32(out.data() + start, size + 4));
}

}  // namespace

std::vector<uint8_t> EncodeFastPng(int width, int height, const uint8_t* rgba) {
    const size_t rowBytes = size_t(width) * 4 + 1;
    std::vector<uint8_t> raw(rowBytes * size_t(height));
    for (int y = 0; y < height; ++y) {
        raw[size_t(y) * rowBytes] = 0;
        std::memcpy(raw.data() + size_t(y) * rowBytes + 1, rgba + size_t(y) * size_t(width) * 4, rowBytes - 1);
    }
    const std::vector<uint8_t> zlib = Compress(raw, rowBytes);

    std::vector<uint8_t> png = {137, 80, 78, 71, 13, 10, 26, 10};
    png.reserve(zlib.size() + 64);
    std::vector<uint8_t> header;
    PutBigEndian(header, uint32_t(width));
    PutBigEndian(header, uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, standard filters, not interlaced
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", zlib.data(), zlib.size());
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

bool WriteFastPng(const std::string& path, int width, int height, const uint8_t* rgba) {
    const std::vector<uint8_t> png = EncodeFastPng(width, height, rgba);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file.get()) == png.size();
    return std::fclose(file.release()) == 0 && written;
}

}  // namespace rungle
