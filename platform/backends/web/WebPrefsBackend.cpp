// The preference store of a page: one storage entry a key ("pref/<key>"), its value written as
// a kind letter and text ("i42", "f0.5", "sHello"). Storage writes are synchronous, so a value is
// kept the moment Prefs is told it; nothing waits for the tab to close.
#include <cstdio>
#include <cstdlib>

#include "platform/Log.h"
#include "platform/PrefsBackend.h"
#include "platform/backends/web/WebJs.h"

namespace rungle {
namespace {

const std::string kPrefix = "pref/";
bool open_ = false;

std::string Encode(const Prefs::Value& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) return "i" + std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "f%.9g", double(*f));  // 9 digits bring a float back exactly
        return text;
    }
    return "s" + std::get<std::string>(value);
}

bool Decode(const std::string& bytes, Prefs::Value& out) {
    if (bytes.empty()) return false;
    std::string body = bytes.substr(1);
    char* end = nullptr;
    switch (bytes[0]) {
        case 'i': {
            long v = std::strtol(body.c_str(), &end, 10);
            if (body.empty() || *end || v < INT32_MIN || v > INT32_MAX) return false;
            out = std::int32_t(v);
            return true;
        }
        case 'f': {
            float v = std::strtof(body.c_str(), &end);
            if (body.empty() || *end) return false;
            out = v;
            return true;
        }
        case 's': out = body; return true;
        default: return false;
    }
}

}  // namespace

bool PrefsBackend::Open(const std::string& path, std::map<std::string, Prefs::Value>& values) {
    // Under node the page's storage is a file beside where the database would be.
    rungle_store_open((path + ".json").c_str());
    values.clear();
    for (const std::string& name : web::StoreKeys(kPrefix)) {
        web::StoreValue stored = web::StoreGet(name);
        Prefs::Value value;
        if (stored.found && Decode(stored.bytes, value)) values[name.substr(kPrefix.size())] = value;
        else Log::Error("prefs: the stored value of '" + name.substr(kPrefix.size()) + "' is unreadable; left out");
    }
    open_ = true;
    return true;
}

void PrefsBackend::Close() { open_ = false; }

bool PrefsBackend::IsOpen() { return open_; }

void PrefsBackend::Write(const std::string& key, const Prefs::Value& value) {
    if (open_ && !web::StoreSet(kPrefix + key, Encode(value)))
        Log::Error("prefs: cannot save '" + key + "' (the browser's storage is full or blocked); it holds for this run only");
}

void PrefsBackend::Delete(const std::string& key) {
    if (open_) web::StoreRemove(kPrefix + key);
}

void PrefsBackend::DeleteAll() {
    if (!open_) return;
    for (const std::string& name : web::StoreKeys(kPrefix)) web::StoreRemove(name);
}

}  // namespace rungle
