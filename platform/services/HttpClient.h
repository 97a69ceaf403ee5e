#pragma once
// HttpClient: blocking HTTP GET and POST through libcurl, for service worker threads only.
// HTTPS peers and host names are verified; connect and total time-outs bound every request; a
// raised cancel flag aborts a transfer within about 0.1 s. Knows nothing of what is fetched.
#include <atomic>
#include <functional>
#include <optional>
#include <string>

namespace rungle {

struct HttpResponse {
    long status = 0;     ///< HTTP status; 0 when no response came
    std::string body;
    std::string error;   ///< curl's message when the transfer failed
};

class HttpClient {
public:
    struct Options {
        double connectTimeoutSec = 5;   ///< giving up on a silent host
        double totalTimeoutSec = 10;    ///< giving up on a slow answer
        const std::atomic<bool>* cancel = nullptr;
    };
    /// Longest time-out a request may have. libcurl reads 0 as "none", so a time-out of 0, less,
    /// not a number or beyond this would let a request hang for ever: it is refused instead.
    static constexpr double kMaxTimeoutSec = 300;
    /// True for a time-out in (0, kMaxTimeoutSec] seconds.
    static bool IsTimeout(double sec) { return sec > 0 && sec <= kMaxTimeoutSec; }
    /// The response, with status 0 and `error` set when the transfer itself failed.
    static HttpResponse Get(const std::string& url, const Options& options);
    static HttpResponse PostJson(const std::string& url, const std::string& body, const Options& options);
    /// A GET whose response is handed to `done`. Natively it blocks like Get and calls `done`
    /// before returning (callers are worker threads); in a page it returns at once and `done`
    /// runs on the main thread when the browser's fetch ends (a page cannot block).
    static void GetAsync(const std::string& url, const Options& options, std::function<void(HttpResponse)> done);
};

}  // namespace rungle
