/*
 * Asks a time server for the current time with one UDP datagram and turns the answer into Unix
 * milliseconds. QueryUnixMs resolves the host, sends a 48-byte request, waits for the reply in the
 * same buffer and passes it to TransmitMs, which reads two big-endian words and joins them in
 * TimestampMs. Failures go through Fail, which logs and throws, and the socket guard closes the
 * descriptor as the exception unwinds.
 */
#include "platform/net/NtpClient.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/Log.h"
#include "platform/net/Dns.h"
#include "platform/net/NetError.h"

namespace rungle {
namespace {

/// Closes the socket however the query ends.
struct SocketGuard {
    int fd;
    ~SocketGuard() {
        // The guard is built before the result of socket() is checked, so it may hold -1.
        if (fd >= 0) close(fd);
    }
};

// Copying the bytes avoids an unaligned read. On a little-endian machine the bytes 00 00 00 01
// load as 0x01000000 and are swapped to 1.
std::uint32_t ReadWord(const unsigned char* p) {
    std::uint32_t raw;
    std::memcpy(&raw, p, 4);  // as it lies in memory: big-endian on the wire
    if constexpr (std::endian::native == std::endian::little) return NtpClient::SwapEndianness(raw);
    return raw;
}

[[noreturn]] void Fail(const std::string& what) {
    Log::Error("net: " + what);
    throw NetError(what);
}

}  // namespace

// The masks ignore the upper half of `x` and the shifted bytes never overlap, so adding them
// equals or-ing them: 0x11223344 becomes 0x44332211.
std::uint32_t NtpClient::SwapEndianness(std::uint64_t x) {
    return std::uint32_t(((x & 0x000000ff) << 24) + ((x & 0x0000ff00) << 8) + ((x & 0x00ff0000) >> 8) +
                         ((x & 0xff000000) >> 24));
}

// Both factors are widened before multiplying, since either product can exceed 32 bits. The
// division rounds down, so even the largest fraction gives 999 and never carries into the next
// second.
std::uint64_t NtpClient::TimestampMs(std::uint32_t seconds, std::uint32_t fraction) {
    return std::uint64_t(seconds) * 1000 + (std::uint64_t(fraction) * 1000) / 0x100000000ULL;
}

std::uint64_t NtpClient::TransmitMs(const unsigned char (&packet)[48]) {
    return TimestampMs(ReadWord(packet + 40), ReadWord(packet + 44));
}

std::int64_t NtpClient::QueryUnixMs(const std::string& host, int port) {
    unsigned char data[48] = {};
    data[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
    auto address = Dns::FirstIPv4(host);
    if (!address) Fail("NTP server '" + host + "' does not resolve");
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(std::uint16_t(port));
    inet_pton(AF_INET, address->c_str(), &to.sin_addr);
    SocketGuard s{socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP)};
    if (s.fd < 0) Fail(std::string("no UDP socket: ") + std::strerror(errno));
    // On a UDP socket connect sends nothing. It fixes the peer, so send and recv need no address
    // and the kernel drops datagrams from other senders.
    if (connect(s.fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
        Fail("cannot reach NTP server " + *address + ": " + std::strerror(errno));
    timeval timeout{RECEIVE_TIMEOUT_MS / 1000, (RECEIVE_TIMEOUT_MS % 1000) * 1000};
    setsockopt(s.fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    if (send(s.fd, data, sizeof data, 0) != ssize_t(sizeof data)) Fail(std::string("NTP request not sent: ") + std::strerror(errno));
    ssize_t n;
    do n = recv(s.fd, data, sizeof data, 0);
    while (n < 0 && errno == EINTR);
    if (n < 0) Fail(errno == EAGAIN || errno == EWOULDBLOCK ? "NTP server " + *address + " did not answer within 3000 ms"
                                                            : std::string("NTP answer lost: ") + std::strerror(errno));
    // A longer answer is cut to the buffer's 48 bytes by recv and passes; the timestamp lies
    // within them.
    if (n < 48) Fail(Format("NTP answer of %zd bytes is too short (48 expected)", n));
    // The subtraction is signed, so a time before 1970 comes out negative; 2208988801 seconds with
    // no fraction gives 1000.
    return std::int64_t(TransmitMs(data)) - kEraOffsetMs;
}

}  // namespace rungle
