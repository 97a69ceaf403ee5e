/*
 * Runs each request as one blocking transfer on its own libcurl handle: check the time-outs, set
 * the options, perform, then free everything. GET and POST share this path and differ only in
 * whether a body pointer is passed. An answer such as 404 is still a completed transfer, with its
 * status set and error empty.
 */
#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <cmath>
#include <mutex>

#include "platform/Log.h"

namespace rungle {
namespace {

size_t Append(char* data, size_t size, size_t count, void* out) {
    // The data has no terminating zero, so the length is passed; returning any other count than
    // was received would make libcurl abort.
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

int Progress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* flag = static_cast<const std::atomic<bool>*>(cancel);
    // A non-zero result makes libcurl abort the transfer; without a cancel flag it runs on.
    return flag && flag->load() ? 1 : 0;
}

/// Whole milliseconds, rounded up so a short time-out never becomes libcurl's 0 ("none").
long Milliseconds(double sec) { return long(std::ceil(sec * 1000)); }

/// Sets every option of the transfer; false with the reason in `error` when libcurl refuses one.
bool SetUp(CURL* curl, const std::string& url, const std::string* postBody, curl_slist*& headers,
           const HttpClient::Options& o, HttpResponse& r) {
    CURLcode rc = CURLE_OK;
    // After the first refusal the remaining options are skipped, so rc keeps the original reason.
    // curl_easy_setopt is variadic, so numbers must arrive as long, hence 1L and not 1.
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(curl, option, value);
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(o.connectTimeoutSec));
    set(CURLOPT_TIMEOUT_MS, Milliseconds(o.totalTimeoutSec));
    set(CURLOPT_WRITEFUNCTION, Append);
    set(CURLOPT_WRITEDATA, &r.body);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, Progress);
    set(CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(o.cancel));
    // libcurl copies neither the body nor the header list, so both must outlive the transfer.
    if (postBody) {
        headers = curl_slist_append(headers, "Content-Type: application/json");
        set(CURLOPT_HTTPHEADER, headers);
        set(CURLOPT_POSTFIELDS, postBody->c_str());
        set(CURLOPT_POSTFIELDSIZE, long(postBody->size()));
    }
    if (rc != CURLE_OK) r.error = Format("cannot set up the request (%s)", curl_easy_strerror(rc));
    return rc == CURLE_OK;
}

HttpResponse Perform(const std::string& url, const std::string* postBody, const HttpClient::Options& o) {
    HttpResponse r;
    if (!HttpClient::IsTimeout(o.connectTimeoutSec) || !HttpClient::IsTimeout(o.totalTimeoutSec)) {
        r.error = Format("time-outs of %g s (connect) and %g s (whole request) are not in (0, %g] s; not sent",
                         o.connectTimeoutSec, o.totalTimeoutSec, HttpClient::kMaxTimeoutSec);
        return r;
    }
    // Worker threads may make the first request together; call_once lets one initialise libcurl
    // while the others wait.
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "cannot start a transfer";
        return r;
    }
    curl_slist* headers = nullptr;
    if (SetUp(curl, url, postBody, headers, o, r)) {
        CURLcode rc = curl_easy_perform(curl);
        if (rc == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
        else r.error = curl_easy_strerror(rc);
    }
    // Freed on every path from here, as SetUp may have built the list before a later option
    // failed; null is accepted.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return r;
}

}  // namespace

HttpResponse HttpClient::Get(const std::string& url, const Options& options) { return Perform(url, nullptr, options); }

void HttpClient::GetAsync(const std::string& url, const Options& options, std::function<void(HttpResponse)> done) {
    HttpResponse r = Get(url, options);
    if (done) done(std::move(r));
}

HttpResponse HttpClient::PostJson(const std::string& url, const std::string& body, const Options& options) {
    return Perform(url, &body, options);
}

}  // namespace rungle
