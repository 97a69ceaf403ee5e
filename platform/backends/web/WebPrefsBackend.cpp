// The preference store of a page: one storage entry a key ("pref/<key>"), its value written as
// a kind letter and text ("i42", "f0.5", "sHello"). Storage writes are synchronous, so a value is
// kept the moment Prefs is told it; nothing waits for the tab to close. Writes that belong
// together go first into one journal entry, which Open replays if the tab died half-way through.
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/PrefsBackend.h"
#include "platform/backends/web/WebJs.h"

namespace rungle {
namespace {

const std::string kPrefix = "pref/";
const std::string kJournal = "pref-journal";  ///< a transaction not yet applied entry by entry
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
            // long long: a page's long is 32 bits, and strtol would clamp an overlong value
            // to the limit instead of refusing it.
            long long v = std::strtoll(body.c_str(), &end, 10);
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

/// The journal's changes as [[key, "i42"], [key, null], ...]; null deletes the key.
std::string EncodeJournal(const std::vector<PrefsBackend::Change>& changes) {
    nlohmann::json all = nlohmann::json::array();
    for (const auto& c : changes)
        all.push_back({c.key, c.value ? nlohmann::json(Encode(*c.value)) : nlohmann::json()});
    return all.dump();
}

bool Apply(const std::string& key, const nlohmann::json& encoded) {
    if (encoded.is_null()) {
        web::StoreRemove(kPrefix + key);
        return true;
    }
    return web::StoreSet(kPrefix + key, encoded.get<std::string>());
}

/// A journal left by a tab that died inside a transaction: its changes are applied now.
void ReplayJournal() {
    web::StoreValue journal = web::StoreGet(kJournal);
    if (!journal.found) return;
    nlohmann::json all = nlohmann::json::parse(journal.bytes, nullptr, false);
    int applied = 0;
    if (all.is_array())
        for (const auto& c : all)
            if (c.is_array() && c.size() == 2 && c[0].is_string() && (c[1].is_null() || c[1].is_string()))
                applied += Apply(c[0].get<std::string>(), c[1]) ? 1 : 0;
    Log::Info(Format("prefs: %d changes of an unfinished transaction applied", applied));
    web::StoreRemove(kJournal);
}

}  // namespace

bool PrefsBackend::Open(const std::string& path, std::map<std::string, Prefs::Value>& values) {
    // Under node the page's storage is a file beside where the database would be.
    rungle_store_open((path + ".json").c_str());
    ReplayJournal();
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

void PrefsBackend::WriteAll(const std::vector<Change>& changes) {
    if (!open_ || changes.empty()) return;
    // The journal is one synchronous write: after it, the changes outlive the tab whatever happens.
    if (!web::StoreSet(kJournal, EncodeJournal(changes))) {
        Log::Error(Format("prefs: cannot save %zu changes together (the browser's storage is full or blocked); "
                          "they hold for this run only", changes.size()));
        return;
    }
    for (const auto& c : changes) Apply(c.key, c.value ? nlohmann::json(Encode(*c.value)) : nlohmann::json());
    web::StoreRemove(kJournal);
}

bool PrefsBackend::IsTrusted() { return open_ && rungle_store_persistent(); }

}  // namespace rungle
