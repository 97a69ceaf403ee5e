#pragma once
// Servers on 127.0.0.1 for the network tests, each on a port of its own (bound to port 0): an
// NTP responder and HTTP servers that answer, stall, hang up or refuse. Nothing here ever talks to
// another address.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace rungle::test {

inline int BindLocal(int type, int& port) {
    int fd = socket(AF_INET, type | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

/// Runs `serve(fd)` on a thread whenever the socket is readable, until destroyed.
class LocalServer {
public:
    ~LocalServer() { Stop(); }
    /// Ends the serving thread. Subclasses call it first in their destructor: their members
    /// (the reply) die before this base, while the thread may still be answering with them.
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int c : held_) close(c);
        held_.clear();
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

protected:
    template <typename F>
    void Start(int type, F serve) {
        fd_ = BindLocal(type, port_);
        if (type == SOCK_STREAM) listen(fd_, 8);
        thread_ = std::thread([this, serve] {
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                if (poll(&p, 1, 20) > 0) serve(fd_);
            }
        });
    }
    std::vector<int> held_;  ///< connections a stalling server keeps open
    std::atomic<bool> stop_{false};

private:
    int fd_ = -1, port_ = 0;
    std::thread thread_;
};

/// Answers each 48-byte request with `reply` (shorter replies test short packets).
class NtpResponder : public LocalServer {
public:
    explicit NtpResponder(std::vector<unsigned char> reply) : reply_(std::move(reply)) {
        Start(SOCK_DGRAM, [this](int fd) {
            unsigned char in[64];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            ssize_t n = recvfrom(fd, in, sizeof in, 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n > 0) sendto(fd, reply_.data(), reply_.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
        });
    }
    ~NtpResponder() { Stop(); }

private:
    std::vector<unsigned char> reply_;
};

enum class HttpMode { Answer, Stall, HangUp };

class HttpServer : public LocalServer {
public:
    explicit HttpServer(HttpMode mode, std::string headers = "", std::string body = "hello") {
        response_ = "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
                    "\r\nConnection: close\r\n\r\n" + body;
        Start(SOCK_STREAM, [this, mode](int fd) {
            int c = accept(fd, nullptr, nullptr);
            if (c < 0) return;
            if (mode == HttpMode::HangUp) {
                close(c);
                return;
            }
            char buffer[2048];
            [[maybe_unused]] ssize_t n = recv(c, buffer, sizeof buffer, 0);
            if (mode == HttpMode::Stall) {
                held_.push_back(c);
                return;
            }
            [[maybe_unused]] ssize_t w = send(c, response_.data(), response_.size(), MSG_NOSIGNAL);
            close(c);
            ++answered;
        });
    }
    ~HttpServer() { Stop(); }
    std::atomic<int> answered{0};

private:
    std::string response_;
};

/// A local address where nothing listens: connections are refused at once.
inline std::string RefusingUrl() {
    int port = 0;
    int fd = BindLocal(SOCK_STREAM, port);
    close(fd);
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

}  // namespace rungle::test
