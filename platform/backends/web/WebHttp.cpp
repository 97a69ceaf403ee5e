// HttpRequest and HttpClient in a page: the browser's fetch. The page's origin rules apply (an
// address of another site answers only if it allows us); nothing here can block, so the blocking
// forms answer at once with an error and say why.
#include <algorithm>

#include "platform/AsciiText.h"
#include "platform/Log.h"
#include "platform/backends/web/WebFetch.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/NetSettings.h"
#include "platform/services/HttpClient.h"

namespace rungle {
namespace {

constexpr size_t kKeptBodyBytes = 1u << 20;  ///< the first MiB is kept; every byte is counted

}  // namespace

HttpRequest::HttpRequest(std::string url, int timeoutSec) : url_(std::move(url)) {
    if (timeoutSec < 0) timeoutSec = NetSettings::HttpTimeoutSec();
    // The destructor stops the fetch, so these never run for a request that is gone.
    auto progress = [this](long long bytes) { bytes_ = bytes; };
    auto done = [this](web::FetchResult r) {
        body_ = r.body.substr(0, kKeptBodyBytes);
        bytes_ = std::max<long long>(bytes_.load(), (long long)r.body.size());
        headers_ = std::move(r.headers);
        error_ = r.error;
        status_ = r.status;
        done_ = true;
    };
    web::Fetch(this, url_, nullptr, timeoutSec, progress, done);
}

HttpRequest::~HttpRequest() { web::AbortFetchesOf(this); }

void HttpRequest::Run(int) {}

std::string HttpRequest::error() const { return error_; }

std::string HttpRequest::Header(const std::string& name) const {
    auto it = headers_.find(AsciiLower(name));
    return it == headers_.end() ? "" : it->second;
}

std::string HttpRequest::body() const { return body_; }

void HttpRequest::Wait() {
    if (!done_) Log::Error("net: a page cannot wait for " + url_ + "; poll isDone() from the main loop instead");
}

namespace {
HttpResponse Refused(const std::string& url) {
    Log::Error("net: a page cannot block on " + url + "; use HttpClient::GetAsync");
    return {0, "", "blocking requests are not available in a page"};
}
}  // namespace

HttpResponse HttpClient::Get(const std::string& url, const Options&) { return Refused(url); }

HttpResponse HttpClient::PostJson(const std::string& url, const std::string&, const Options&) { return Refused(url); }

void HttpClient::GetAsync(const std::string& url, const Options& options, std::function<void(HttpResponse)> done) {
    web::Fetch(nullptr, url, nullptr, options.totalTimeoutSec, {}, [done = std::move(done)](web::FetchResult r) {
        if (done) done({r.status, std::move(r.body), std::move(r.error)});
    });
}

}  // namespace rungle
