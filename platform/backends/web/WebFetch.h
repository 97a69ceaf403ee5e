#pragma once
// WebFetch: the browser's fetch() behind a callback, for the web versions of HttpRequest,
// HttpClient and Ping. Completions run on the main thread from the browser's event loop, never
// inside the call that started them. Knows nothing of what is fetched.
#include <functional>
#include <map>
#include <string>

namespace rungle::web {

struct FetchResult {
    int status = 0;       ///< 0 when no answer came
    std::string body;
    std::map<std::string, std::string> headers;  ///< lower-case names
    std::string error;    ///< why no answer came ("timed out", the browser's message)
};

/// Starts a GET (or a JSON POST when `postBody` is set). `timeoutSec` <= 0: the browser's own
/// limits only. `owner` (may be null) is the object the callbacks belong to: AbortFetchesOf(owner)
/// stops them, so an owner that goes away calls it and its callbacks never run.
void Fetch(const void* owner, const std::string& url, const std::string* postBody, double timeoutSec,
           std::function<void(long long bytesSoFar)> progress, std::function<void(FetchResult)> done);
/// Stops every fetch of `owner`; their callbacks never run.
void AbortFetchesOf(const void* owner);

}  // namespace rungle::web
