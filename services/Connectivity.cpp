/*
 * Everything here works on one lazily filled state, reached through S(). The search writes the
 * best address each time a faster ping comes in, and a check copies that address after its opening
 * wait, so a check may run before, during or after the search. A check goes from route to ping to
 * web stage, and a failure in either of the first two ends it with false. The time readers obtain
 * Unix time from the network and leave the zone to LocalClock.
 */
#include "services/Connectivity.h"

#include <climits>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/net/HttpDate.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/NetError.h"
#include "platform/net/NetSettings.h"
#include "platform/net/NtpClient.h"
#include "platform/net/Reachability.h"
#include "services/LocalClock.h"

namespace rungle {
namespace {

constexpr float kPingWaitSec = 5;
constexpr float kRequestBudgetSec = 5;

struct State {
    std::vector<std::string> hosts;
    std::string bestHost;
    bool searchStarted = false;
    Connectivity::PingFactory pingFactory;
    std::function<bool()> isReachable;
};

// Fills whatever is empty on every call, not just the first. Assigning a blank State is therefore
// a full reset: the next caller gets the addresses from the settings and the default functions
// again.
State& S() {
    static State s;
    if (s.hosts.empty()) {
        for (int i = 0; i < 3; ++i) s.hosts.push_back(NetSettings::Host(i));
        s.bestHost = s.hosts[0];
    }
    if (!s.pingFactory) s.pingFactory = [](const std::string& a) { return std::make_unique<Ping>(a, kPingWaitSec); };
    if (!s.isReachable) s.isReachable = [] { return Reachability::IsReachable(); };
    return s;
}

// The constant exists for its initialiser, which registers the reset during static initialisation.
// The reset also clears searchStarted, so the search can run again after a shutdown.
const bool kConnectivityResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { S() = State{}; });
    return true;
}();

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

/// Waits frame by frame until the ping is done or `limitSec` of real time have passed.
Task<> AwaitPing(IPing& ping, float limitSec) {
    // Unscaled time keeps a paused or slowed game from stretching the limit. Nothing is returned,
    // so callers must test isDone() again to tell an answer from a time-out, and the ping must
    // outlive this task.
    float waitedSec = 0;
    while (!ping.isDone() && waitedSec < limitSec) {
        co_await Yield();
        waitedSec += Time::unscaledDeltaTime();
    }
}

/// One GET of the web stage; answers the bytes it brought. With a budget it gives up after that
/// many seconds of game time or once 2 bytes are in; without one it waits for the end.
Task<long long> FetchBytes(std::string url, float budgetSec) {
    HttpRequest request(std::move(url));
    if (budgetSec > 0) {
        // A single byte does not end the wait early, but it still counts when the budget runs out,
        // because the web stage asks only for more than zero.
        while (!request.isDone() && budgetSec > 0 && request.downloadedBytes() < 2) {
            co_await Yield();
            budgetSec -= Time::deltaTime();
        }
    } else {
        while (!request.isDone()) co_await Yield();
    }
    co_return request.downloadedBytes();
}

}  // namespace

std::vector<std::string>& Connectivity::hosts() { return S().hosts; }
const std::string& Connectivity::bestHost() { return S().bestHost; }
void Connectivity::SetHosts(std::vector<std::string> addresses) {
    // An empty list leaves the old addresses in place, since front() below needs at least one
    // entry.
    if (addresses.empty()) return;
    S().hosts = std::move(addresses);
    S().bestHost = S().hosts.front();
}
Connectivity::PingFactory& Connectivity::pingFactory() { return S().pingFactory; }
std::function<bool()>& Connectivity::isReachable() { return S().isReachable; }

void Connectivity::StartBestHostSearch() {
    if (S().searchStarted) return;
    // Set before the task starts and left set when it ends, so later calls do nothing even after
    // the search has finished.
    S().searchStarted = true;
    BestHostSearchIE();
}

Task<> Connectivity::BestHostSearchIE() {
    // INT_MAX lets the first answer win. With answers of 40, 25 and 25 ms the second address ends
    // up best. If none answers, bestHost keeps its value.
    int bestMs = INT_MAX;
    // Iterates a copy because SetHosts may replace the list while this task is waiting on a ping.
    std::vector<std::string> candidates = S().hosts;
    for (const std::string& host : candidates) {
        auto ping = S().pingFactory(host);
        co_await AwaitPing(*ping, kPingWaitSec);
        // Strictly faster only: on a tie the earlier address stays.
        if (ping->isDone() && ping->time() < bestMs) {
            bestMs = ping->time();
            S().bestHost = host;
        }
    }
    Log::Info("Ping Host: " + S().bestHost);
}

void Connectivity::CheckInternet() {
    CheckInternet([](bool) {}, false);
}

void Connectivity::CheckInternet(std::function<void(bool)> action, bool useWaitingUI) {
    // However the stages end, the callback hears once.
    auto once = std::make_shared<bool>(false);
    // std::function may copy this lambda, so the flag sits behind a shared pointer and all copies
    // see the same one. An empty action is accepted and simply not called.
    auto guarded = [action = std::move(action), once](bool online) {
        if (*once) return;
        *once = true;
        if (action) action(online);
    };
    CheckInternetIE(guarded, useWaitingUI);
}

Task<> Connectivity::CheckInternetIE(std::function<void(bool)> action, bool useWaitingUI) {
    co_await DelayRealtime(2);
    if (!S().isReachable()) {
        action(false);
        co_return;
    }
    // A copy, because the search may change bestHost during the ping; the log line then names the
    // address that was really pinged.
    std::string host = S().bestHost;
    auto ping = S().pingFactory(host);
    co_await AwaitPing(*ping, kPingWaitSec);
    Log::Info(Format("IS DONE: %s %d %s", TrueFalse(ping->isDone()), ping->time(), host.c_str()));
    if (!ping->isDone()) {
        action(false);
        co_return;
    }
    co_await checkInternetConnection(action, useWaitingUI);
}

Task<> Connectivity::checkInternetConnection(std::function<void(bool)> action, bool useWaitingUI) {
    (void)useWaitingUI;
    // Only the byte count decides, and each request starts only if the one before brought nothing.
    // With 0 bytes from the first and 512 from the second, the answer is true after two requests.
    long long bytes = co_await FetchBytes(NetSettings::PageA(), kRequestBudgetSec);
    Log::Info(Format("1: %lld", bytes));
    if (bytes > 0) {
        action(true);
        co_return;
    }
    bytes = co_await FetchBytes(NetSettings::PageB(), kRequestBudgetSec);
    Log::Info(Format("2 : %lld", bytes));
    if (bytes > 0) {
        action(true);
        co_return;
    }
    // A budget of 0 selects the branch that waits for the request to end, so from here on the
    // answer comes only when the request itself finishes.
    bytes = co_await FetchBytes(NetSettings::PageB(), 0);
    Log::Info(Format("3 : %lld", bytes));
    if (bytes > 0) {
        action(true);
        co_return;
    }
    bytes = co_await FetchBytes(NetSettings::TimeApi(), 0);
    Log::Info(Format("4 : %lld", bytes));
    action(bytes > 0);
}

DateTime Connectivity::GetNetworkTime() {
    std::int64_t unixMs = NtpClient::QueryUnixMs(NetSettings::NtpServer(), NetSettings::NtpPort());
    return LocalClock::FromUnixMs(unixMs);
}

DateTime Connectivity::GetNistTime() {
    HttpRequest request(NetSettings::DateServer());
    request.Wait();
    std::string date = request.Header("date");
    // An empty header covers both a failed request and an answer without the header; the error
    // text tells the two apart in the log.
    if (date.empty()) {
        std::string why = request.error().empty() ? "the answer has no Date header" : request.error();
        Log::Error("net: no network time from " + NetSettings::DateServer() + ": " + why);
        throw NetError("no Date header: " + why);
    }
    auto unixSec = HttpDate::ParseUnixSec(date);
    if (!unixSec) {
        Log::Error("net: Date header '" + date + "' is not an HTTP date");
        throw NetError("malformed Date header '" + date + "'");
    }
    return LocalClock::FromUnixMs(*unixSec * 1000);
}

std::uint32_t Connectivity::SwapEndianness(std::uint64_t x) { return NtpClient::SwapEndianness(x); }

}  // namespace rungle
