/*
 * Turns the browser side's raw storage buffers into C++ values: each read copies the bytes into
 * strings and frees the buffer here, so callers own no raw memory.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backends/web/WebJs.h"

namespace rungle::web {

StoreValue StoreGet(const std::string& key) {
    char* bytes = nullptr;
    int n = rungle_store_get(key.c_str(), &bytes);
    StoreValue v;
    if (n >= 0) {
        v.found = true;
        // The length comes from the call, not from a terminator, so zero bytes inside a value
        // survive.
        v.bytes.assign(bytes, size_t(n));
    }
    std::free(bytes);
    return v;
}

bool StoreSet(const std::string& key, const std::string& bytes) {
    return rungle_store_set(key.c_str(), bytes.data(), int(bytes.size())) != 0;
}

void StoreRemove(const std::string& key) { rungle_store_remove(key.c_str()); }

std::vector<std::string> StoreKeys(const std::string& prefix) {
    char* list = nullptr;
    int n = rungle_store_keys(prefix.c_str(), &list);
    std::vector<std::string> keys;
    std::string all(list ? list : "", size_t(n > 0 ? n : 0));
    std::free(list);
    size_t start = 0;
    // "pref/a\npref/b" ends its first key at 6, restarts at 7, and takes the size, 13, as the last
    // end.
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        if (end > start) keys.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

}  // namespace rungle::web
