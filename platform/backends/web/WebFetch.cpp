/*
 * Pairs each browser request with its C++ callbacks through an integer id. Fetch stores the
 * callbacks under the id it gets from rungle_fetch_start, and the exported functions look that id
 * up when the browser reports. Finishing or aborting erases the entry, and a report whose id has
 * no entry is ignored.
 */
#include "platform/backends/web/WebFetch.h"

#include <emscripten/emscripten.h>

#include "platform/backends/web/WebJs.h"

namespace rungle::web {
namespace {

struct Pending {
    const void* owner = nullptr;
    std::function<void(long long)> progress;
    std::function<void(FetchResult)> done;
};

std::map<int, Pending>& PendingFetches() {
    static std::map<int, Pending> pending;
    return pending;
}

/// "name: value" lines, as the browser lists them, into a map.
std::map<std::string, std::string> ParseHeaders(const std::string& text) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        size_t colon = line.find(": ");
        // Splits at the first ": " only, so "x: a: b" gives "x" the value "a: b". Lines without it
        // are skipped, and a repeated name keeps its last value.
        if (colon != std::string::npos) out[line.substr(0, colon)] = line.substr(colon + 2);
        start = end + 1;
    }
    return out;
}

}  // namespace

void Fetch(const void* owner, const std::string& url, const std::string* postBody, double timeoutSec,
           std::function<void(long long)> progress, std::function<void(FetchResult)> done) {
    int id = rungle_fetch_start(url.c_str(), postBody ? postBody->c_str() : nullptr,
                                postBody ? int(postBody->size()) : 0, timeoutSec);
    // Storing after the start is enough only because completions do not run inside the call that
    // started them.
    PendingFetches()[id] = {owner, std::move(progress), std::move(done)};
}

void AbortFetchesOf(const void* owner) {
    // Null marks fetches without an owner; they cannot be stopped as a group.
    if (!owner) return;
    for (auto it = PendingFetches().begin(); it != PendingFetches().end();) {
        if (it->second.owner != owner) {
            ++it;
            continue;
        }
        rungle_fetch_abort(it->first);
        it = PendingFetches().erase(it);
    }
}

}  // namespace rungle::web

using rungle::web::PendingFetches;

extern "C" {

EMSCRIPTEN_KEEPALIVE void rungle_web_fetch_progress(int id, double bytes) {
    auto it = PendingFetches().find(id);
    if (it != PendingFetches().end() && it->second.progress) it->second.progress((long long)bytes);
}

EMSCRIPTEN_KEEPALIVE void rungle_web_fetch_done(int id, int status, const char* body, int bodyLength,
                                                const char* headers, const char* error) {
    auto it = PendingFetches().find(id);
    if (it == PendingFetches().end()) return;
    // The callback is moved out and its entry erased before it runs, so it may start new fetches
    // or abort its owner's without destroying itself.
    auto done = std::move(it->second.done);
    PendingFetches().erase(it);
    rungle::web::FetchResult r;
    r.status = status;
    // The explicit length keeps zero bytes inside the body.
    r.body.assign(body, size_t(bodyLength));
    r.headers = rungle::web::ParseHeaders(headers);
    r.error = error;
    if (done) done(std::move(r));
}

}
