/*
 * Measures how long a host takes to answer, on a worker thread that starts in the constructor. Run
 * tries Icmp first and turns to TcpConnect only when the system refuses the ICMP socket. Both wait
 * in WaitReadable, which also watches an eventfd, so the destructor can end a wait early. The
 * result reaches the polling thread through the atomics alone.
 */
#include "platform/net/Ping.h"

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/Log.h"
#include "platform/net/NetSettings.h"

namespace rungle {
namespace {

using Clock = std::chrono::steady_clock;

int ElapsedMs(Clock::time_point since) {
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// Shared by all pings in the process, so that the fallback is logged once and not per ping.
std::atomic<bool> icmpForbiddenLogged{false};

}  // namespace

Ping::Ping(std::string address, float timeoutSec) : address_(std::move(address)) {
    // The eventfd must exist before the thread starts, because the worker reads wakeFd_ without a
    // lock.
    wakeFd_ = eventfd(0, EFD_CLOEXEC);
    worker_ = std::thread([this, timeoutSec] { Run(timeoutSec); });
}

// The order matters: the write ends a running wait, so join need not sit out the time-out, and the
// descriptor is closed only once the worker can no longer poll it. If eventfd failed, join waits
// until the worker finishes by itself.
Ping::~Ping() {
    if (wakeFd_ >= 0) {
        std::uint64_t one = 1;
        [[maybe_unused]] auto n = write(wakeFd_, &one, sizeof one);
    }
    if (worker_.joinable()) worker_.join();
    if (wakeFd_ >= 0) close(wakeFd_);
}

// Waits for any `events`, writability included. False means a time-out, a poll error or a wake-up
// by the destructor.
bool Ping::WaitReadable(int fd, short events, float timeoutSec) {
    pollfd fds[2] = {{fd, events, 0}, {wakeFd_, POLLIN, 0}};
    int rc;
    do rc = poll(fds, wakeFd_ >= 0 ? 2 : 1, int(timeoutSec * 1000));
    while (rc < 0 && errno == EINTR);
    // The wake-up wins even when `fd` is ready too. The eventfd is never read, so it stays
    // readable and later waits end at once as well.
    return rc > 0 && fds[0].revents != 0 && !(wakeFd_ >= 0 && fds[1].revents);
}

void Ping::Run(float timeoutSec) {
    bool forbidden = false;
    int ms = Icmp(timeoutSec, forbidden);
    if (forbidden) {
        // exchange returns the old value, so of several workers arriving together just one logs.
        if (!icmpForbiddenLogged.exchange(true))
            Log::Info(Format("net: ICMP echo is not permitted here; pings time a TCP connect to port %d instead",
                             NetSettings::PingTcpPort()));
        ms = TcpConnect(timeoutSec);
    }
    // The time is stored before done_, so a caller that sees isDone() true reads the measured
    // time.
    timeMs_ = ms;
    done_ = ms >= 0;
}

int Ping::Icmp(float timeoutSec, bool& forbidden) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    if (inet_pton(AF_INET, address_.c_str(), &to.sin_addr) != 1) {
        Log::Error(Format("net: ping address '%s' is not an IPv4 address", address_.c_str()));
        return -1;
    }
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) {
        // Only these errors mean that the system withholds ICMP sockets; another failure ends the
        // ping without trying TCP.
        forbidden = errno == EACCES || errno == EPERM || errno == EPROTONOSUPPORT;
        if (!forbidden) Log::Error(Format("net: no ICMP socket (%s)", std::strerror(errno)));
        return -1;
    }
    icmphdr echo{};
    echo.type = ICMP_ECHO;
    echo.un.echo.sequence = htons(1);  // the kernel fills the identifier and the checksum
    auto start = Clock::now();
    int ms = -1;
    if (sendto(fd, &echo, sizeof echo, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) == ssize_t(sizeof echo)) {
        while (ms < 0) {
            // The remaining time is worked out anew each round, so a datagram that is no echo
            // reply cannot extend the limit: after one at 2 s of 5, the next wait lasts at most 3
            // s.
            float leftSec = timeoutSec - float(ElapsedMs(start)) / 1000.0f;
            if (leftSec <= 0 || !WaitReadable(fd, POLLIN, leftSec)) break;
            unsigned char reply[256];
            ssize_t n = recv(fd, reply, sizeof reply, 0);
            // A datagram ICMP socket delivers the message without its IP header, so byte 0 is the
            // ICMP type. An answer within a millisecond gives 0, which also ends the loop.
            if (n >= ssize_t(sizeof(icmphdr)) && reply[0] == ICMP_ECHOREPLY) ms = ElapsedMs(start);
            else if (n < 0) break;
        }
    }
    close(fd);
    return ms;
}

int Ping::TcpConnect(float timeoutSec) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(std::uint16_t(NetSettings::PingTcpPort()));
    // The result needs no check: Run gets here only after Icmp has parsed the same address.
    inet_pton(AF_INET, address_.c_str(), &to.sin_addr);
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    auto start = Clock::now();
    int ms = -1;
    int rc = connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
    if (rc == 0 || errno == ECONNREFUSED) {
        ms = ElapsedMs(start);
    } else if (errno == EINPROGRESS && WaitReadable(fd, POLLOUT, timeoutSec)) {
        int error = 0;
        socklen_t len = sizeof error;
        // Writable means that the attempt has ended, not that it succeeded; SO_ERROR holds the
        // outcome. An unreachable host, for example, leaves `ms` at -1.
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len);
        if (error == 0 || error == ECONNREFUSED) ms = ElapsedMs(start);
    }
    close(fd);
    return ms;
}

}  // namespace rungle
