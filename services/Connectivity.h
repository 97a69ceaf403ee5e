#pragma once
// Connectivity: the services front's connectivity probe and network-time readers. The best-host
// search pings three resolver addresses and keeps the fastest; the internet check asks the system
// for a route, pings the best host and then tries up to four web requests, and tells its callback
// true or false exactly once. Both run on the main loop as waiting tasks. The two time readers
// block the calling thread and throw NetError. Endpoints are settings (platform/net/NetSettings.h).
// Knows nothing of advertisements or of why the answer is wanted.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Task.h"
#include "platform/net/Ping.h"
#include "text/Converter.h"

namespace rungle {

class Connectivity {
public:
    using PingFactory = std::function<std::unique_ptr<IPing>(const std::string& address)>;

    /// The three addresses the search pings, in order; from the settings at first use.
    static std::vector<std::string>& hosts();
    /// The address the internet check pings: the first host until the search finds a faster one.
    static const std::string& bestHost();
    /// Replaces the three addresses; `bestHost` becomes the first of them.
    static void SetHosts(std::vector<std::string> addresses);

    /// Starts the best-host search; only the first call of a run does anything.
    static void StartBestHostSearch();
    /// The internet check with a callback that ignores its answer.
    static void CheckInternet();
    /// The internet check; `action` gets true (online) or false (offline) exactly once.
    /// `useWaitingUI` is carried through; nothing is shown.
    static void CheckInternet(std::function<void(bool)> action, bool useWaitingUI);
    /// The check's web stage: page A and page B within 5 s of game time each, page B again and
    /// the time API without a budget; the first that brings any bytes answers true.
    static Task<> checkInternetConnection(std::function<void(bool)> action, bool useWaitingUI);

    /// Local time from the NTP server (UDP, 3000 ms receive time-out). Throws NetError.
    static DateTime GetNetworkTime();
    /// Local time from the Date header of the Date-header server. Throws NetError.
    static DateTime GetNistTime();
    static std::uint32_t SwapEndianness(std::uint64_t x);

    /// How pings are made (a real Ping by default) and whether the system has a route
    /// (Reachability by default); tests replace them. Reset on engine shutdown.
    static PingFactory& pingFactory();
    static std::function<bool()>& isReachable();

private:
    static Task<> BestHostSearchIE();
    static Task<> CheckInternetIE(std::function<void(bool)> action, bool useWaitingUI);
};

}  // namespace rungle
