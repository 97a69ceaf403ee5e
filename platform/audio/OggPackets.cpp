#include "platform/audio/OggPackets.h"

#include <cstdint>

namespace rungle::OggPackets {
namespace {

constexpr size_t kPageHeader = 27;  ///< bytes of an Ogg page header before its segment table

uint8_t Byte(std::string_view b, size_t at) { return static_cast<uint8_t>(b[at]); }

/// The little-endian 32-bit number at `at`, moving `at` past it; nullopt past the end.
std::optional<uint32_t> U32(std::string_view b, size_t& at) {
    if (b.size() < 4 || at > b.size() - 4) return std::nullopt;
    const uint32_t v = uint32_t(Byte(b, at)) | uint32_t(Byte(b, at + 1)) << 8 | uint32_t(Byte(b, at + 2)) << 16 |
                       uint32_t(Byte(b, at + 3)) << 24;
    at += 4;
    return v;
}

/// Moves `at` past a length-prefixed string; false when the string runs past the end.
bool SkipString(std::string_view b, size_t& at) {
    const auto length = U32(b, at);
    if (!length || *length > b.size() - at) return false;
    at += *length;
    return true;
}

}  // namespace

std::optional<std::string> Packet(std::string_view bytes, int index) {
    std::string packet;
    int number = 0;
    for (size_t page = 0; page + kPageHeader <= bytes.size();) {
        if (bytes.substr(page, 4) != "OggS") return std::nullopt;
        const size_t segments = Byte(bytes, page + 26);
        size_t body = page + kPageHeader + segments;
        if (body > bytes.size()) return std::nullopt;
        for (size_t s = 0; s < segments; ++s) {
            const size_t length = Byte(bytes, page + kPageHeader + s);
            if (length > bytes.size() - body) return std::nullopt;
            if (number == index) packet.append(bytes.substr(body, length));
            body += length;
            if (length < 255 && number++ == index) return packet;  // a lacing value under 255 ends a packet
        }
        page = body;
    }
    return std::nullopt;
}

bool CommentHeaderFits(std::string_view packet) {
    if (packet.size() < 7 || Byte(packet, 0) != 3 || packet.substr(1, 6) != "vorbis") return false;
    size_t at = 7;
    if (!SkipString(packet, at)) return false;
    const auto count = U32(packet, at);
    if (!count || *count > (packet.size() - at) / 4) return false;
    for (uint32_t i = 0; i < *count; ++i)
        if (!SkipString(packet, at)) return false;
    return true;
}

}  // namespace rungle::OggPackets
