#pragma once
// HttpRequest: one HTTP GET whose body is downloaded on a worker thread (libcurl). The bytes
// received so far, the response headers and the end can be read from the main loop while it runs,
// so a caller can give up on a slow answer. The destructor aborts a running transfer and joins.
// Knows nothing of what the answer means.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace rungle {

class HttpRequest {
public:
    /// Starts at once. `timeoutSec` ends the whole transfer (NetSettings::HttpTimeoutSec by default).
    explicit HttpRequest(std::string url, int timeoutSec = -1);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool isDone() const { return done_.load(); }
    /// Body bytes received so far.
    long long downloadedBytes() const { return bytes_.load(); }
    /// Once done: the HTTP status (0 when no answer came) and the error text (empty on success).
    int status() const { return status_.load(); }
    std::string error() const;
    /// Once done: a response header by name, any case ("date"); empty when missing.
    std::string Header(const std::string& name) const;
    std::string body() const;

    /// Blocks until done; for the blocking readers.
    void Wait();

private:
    void Run(int timeoutSec);

    std::string url_;
    std::atomic<bool> done_{false};
    std::atomic<bool> abort_{false};
    std::atomic<long long> bytes_{0};
    std::atomic<int> status_{0};
    mutable std::mutex mutex_;
    std::string error_, body_;
    std::map<std::string, std::string> headers_;  ///< lower-case names
    std::thread worker_;

    friend struct HttpCallbacks;
};

}  // namespace rungle
