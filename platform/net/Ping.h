#pragma once
// Ping: one echo to an IPv4 address on a worker thread, polled from the main loop. It sends an
// ICMP echo over an unprivileged datagram socket; where the system forbids those
// (net.ipv4.ping_group_range), it times a TCP connect to the same address instead
// (NetSettings::PingTcpPort) and says so in the log once. A refused connection answers too: the
// host is there. Gives up after `timeoutSec`. The destructor wakes and joins the worker.
#include <atomic>
#include <string>
#include <thread>

namespace rungle {

class IPing {
public:
    virtual ~IPing() = default;
    virtual bool isDone() const = 0;
    /// Round trip in milliseconds once done; -1 when nothing answered.
    virtual int time() const = 0;
};

class Ping : public IPing {
public:
    explicit Ping(std::string address, float timeoutSec = 5);
    ~Ping() override;
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    bool isDone() const override { return done_.load(); }
    int time() const override { return timeMs_.load(); }
    const std::string& address() const { return address_; }

private:
    void Run(float timeoutSec);
    int Icmp(float timeoutSec, bool& forbidden);
    int TcpConnect(float timeoutSec);
    bool WaitReadable(int fd, short events, float timeoutSec);

    std::string address_;
    std::atomic<bool> done_{false};
    std::atomic<int> timeMs_{-1};
    int wakeFd_ = -1;  ///< eventfd that ends a wait early
    std::thread worker_;
};

}  // namespace rungle
