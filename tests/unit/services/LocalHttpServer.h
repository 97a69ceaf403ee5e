#pragma once
// LocalHttpServer: a tiny HTTP/1.1 server on 127.0.0.1 for the services' tests. It binds port 0
// (the system picks a free one), answers every request with the status, body and delay it is
// given, records the request bodies, and stops cleanly: the accept loop polls a stop flag every
// 20 ms and each connection reads a bounded amount.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rungle::test {

class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body = "{}";
        int delayMs = 0;
    };
    explicit LocalHttpServer(Reply reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Loop(); });
    }
    ~LocalHttpServer() { Stop(); }
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    std::string url(const std::string& path = "/config") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_.load(); }
    std::vector<std::string> bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }
    /// A port on 127.0.0.1 where nothing listens (bound, then closed).
    static int RefusingPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(fd);
        return ntohs(a.sin_port);
    }

private:
    void Loop() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            Serve(c);
            ::close(c);
        }
    }
    void Serve(int c) {
        std::string request;
        char buf[4096];
        // Headers, then as much body as Content-Length says; bounded to 64 reads.
        for (int i = 0; i < 64; ++i) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 500) <= 0) break;
            ssize_t n = ::read(c, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, size_t(n));
            size_t end = request.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            size_t cl = request.find("Content-Length: ");
            size_t want = cl == std::string::npos ? 0 : std::stoul(request.substr(cl + 16));
            if (request.size() >= end + 4 + want) {
                std::lock_guard lock(mutex_);
                bodies_.push_back(request.substr(end + 4, want));
                break;
            }
        }
        ++requests_;
        for (int waited = 0; waited < reply_.delayMs && !stop_; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string out = "HTTP/1.1 " + std::to_string(reply_.status) + " X\r\nContent-Type: application/json\r\n" +
                          "Content-Length: " + std::to_string(reply_.body.size()) + "\r\nConnection: close\r\n\r\n" +
                          reply_.body;
        (void)!::write(c, out.data(), out.size());
    }

    Reply reply_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::thread thread_;
};

}  // namespace rungle::test
