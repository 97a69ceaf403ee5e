#pragma once
// NtpClient: one client request to an NTP server over UDP, blocking, and the arithmetic of its
// transmit timestamp. Knows nothing of time zones: the answer is UTC.
#include <cstdint>
#include <string>

namespace rungle {

struct NtpClient {
    static constexpr int RECEIVE_TIMEOUT_MS = 3000;
    /// Milliseconds from 1900-01-01 to 1970-01-01.
    static constexpr std::int64_t kEraOffsetMs = 2208988800LL * 1000;

    /// Reverses the byte order of the low 32 bits of `x`.
    static std::uint32_t SwapEndianness(std::uint64_t x);
    /// Milliseconds since 1900-01-01 of an NTP timestamp: seconds × 1000 + fraction × 1000 / 2^32,
    /// in 64-bit integers (half of 2^32 adds exactly 500).
    static std::uint64_t TimestampMs(std::uint32_t seconds, std::uint32_t fraction);
    /// The transmit timestamp (bytes 40-47, big-endian) of a 48-byte answer, in ms since 1900.
    static std::uint64_t TransmitMs(const unsigned char (&packet)[48]);

    /// Asks `host` (a name or an IPv4 address) on `port`; milliseconds since 1970-01-01 UTC.
    /// Throws NetError on a failed resolution, a time-out or an answer shorter than 48 bytes.
    static std::int64_t QueryUnixMs(const std::string& host, int port);
};

}  // namespace rungle
