/*
 * Runs one GET with libcurl on a thread of its own, started by the constructor. The callbacks fill
 * the body and headers under the mutex while the transfer runs, so the getters lock it too and
 * return copies. Status and error follow at the end, and the done flag comes last. Destruction
 * raises the abort flag and joins, since the worker uses the object until it returns.
 */
#include "platform/net/HttpRequest.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>

#include "platform/AsciiText.h"
#include "platform/Log.h"
#include "platform/net/NetSettings.h"

namespace rungle {

namespace {
std::string Trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t start = 0;
    while (start < s.size() && std::isspace(static_cast<unsigned char>(s[start]))) ++start;
    return s.substr(start);
}
}  // namespace

struct HttpCallbacks {
    static size_t Body(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<HttpRequest*>(user);
        size_t n = size * count;
        {
            std::lock_guard lock(r->mutex_);
            // The size is tested before the append, so the last piece goes in whole: 1,048,000
            // bytes held plus 16,384 gives 1,064,384, and later pieces are only counted.
            if (r->body_.size() < (1u << 20)) r->body_.append(data, n);  // keep the first MiB; count all
        }
        r->bytes_ += (long long)n;
        // Any other count would make libcurl stop the transfer with a write error.
        return n;
    }
    static size_t Header(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<HttpRequest*>(user);
        std::string line(data, size * count);
        size_t colon = line.find(':');
        // The status line and the closing blank line normally have no colon and are passed over.
        if (colon != std::string::npos) {
            std::lock_guard lock(r->mutex_);
            // The split is at the first colon, so a time like 13:05:07 stays whole in the value. A
            // repeated name keeps its last value, also across redirects.
            r->headers_[AsciiLower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
        }
        return size * count;
    }
    // A nonzero answer makes libcurl end the transfer; this is how the destructor cuts a running
    // one short.
    static int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<HttpRequest*>(user)->abort_.load() ? 1 : 0;
    }
};

HttpRequest::HttpRequest(std::string url, int timeoutSec) : url_(std::move(url)) {
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (timeoutSec < 0) timeoutSec = NetSettings::HttpTimeoutSec();
    worker_ = std::thread([this, timeoutSec] { Run(timeoutSec); });
}

HttpRequest::~HttpRequest() {
    abort_ = true;
    if (worker_.joinable()) worker_.join();
}

void HttpRequest::Run(int timeoutSec) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        std::lock_guard lock(mutex_);
        error_ = "cannot start a transfer";
        done_ = true;
        return;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(timeoutSec));
    // Connecting gets at most 10 s of the total: a limit of 30 gives 10, a limit of 4 gives 4.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(timeoutSec < 10 ? timeoutSec : 10));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpCallbacks::Body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &HttpCallbacks::Header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpCallbacks::Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // Progress calls are off by default; without this line abort_ would never be read.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    CURLcode rc = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);
    {
        std::lock_guard lock(mutex_);
        // An HTTP status such as 404 still counts as CURLE_OK here, so error_ stays empty and the
        // status tells.
        if (rc != CURLE_OK) error_ = curl_easy_strerror(rc);
    }
    status_ = int(code);
    done_ = true;
}

std::string HttpRequest::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

std::string HttpRequest::Header(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = headers_.find(AsciiLower(name));
    return it == headers_.end() ? "" : it->second;
}

std::string HttpRequest::body() const {
    std::lock_guard lock(mutex_);
    return body_;
}

// Unlike the destructor, this lets the transfer finish. Once joined, a further call returns at
// once.
void HttpRequest::Wait() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace rungle
