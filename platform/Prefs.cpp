/*
 * Answers preference reads from a map in memory and passes changes on to PrefsBackend for storage.
 * A setter changes the map first and then goes through Record, which sends the change to the
 * backend at once or, inside a transaction, adds it to a pending list. When the outermost
 * transaction ends, the list goes to WriteAll in one call. The map, the depth counter and the
 * pending list are shared by the whole process and have no lock.
 */
#include "platform/Prefs.h"

#include "platform/PrefsBackend.h"

#include <utility>
#include <vector>

namespace rungle {
namespace {

std::map<std::string, Prefs::Value>& Values() {
    static std::map<std::string, Prefs::Value> values;
    return values;
}

/// Open transactions (nested ones join the outermost) and the changes they hold back.
int& TransactionDepth() {
    static int depth = 0;
    return depth;
}

// Changes stay in call order, so when one key is set twice the later value is applied last.
std::vector<PrefsBackend::Change>& Pending() {
    static std::vector<PrefsBackend::Change> pending;
    return pending;
}

void StorePending() {
    if (Pending().empty()) return;
    std::vector<PrefsBackend::Change> changes;
    // Emptying the list before the backend runs means no change can be handed over twice.
    changes.swap(Pending());
    PrefsBackend::WriteAll(changes);
}

}  // namespace

// Defaults for a backend without transactions; a backend with them defines its own, which the
// linker takes over these.
__attribute__((weak)) void PrefsBackend::WriteAll(const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        if (change.value) Write(change.key, *change.value);
        else Delete(change.key);
    }
}

__attribute__((weak)) bool PrefsBackend::IsTrusted() { return IsOpen(); }

bool Prefs::Open(const std::string& path) {
    // Closing first drops the previous store's values, so they cannot mix with those read from
    // `path`.
    Close();
    return PrefsBackend::Open(path, Values());
}

void Prefs::Close() {
    PrefsBackend::Close();
    Values().clear();
}

bool Prefs::IsOpen() { return PrefsBackend::IsOpen(); }
bool Prefs::IsTrusted() { return PrefsBackend::IsTrusted(); }

std::int32_t Prefs::GetInt(const std::string& key, std::int32_t fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    // No conversion between types: after SetInt("a", 3), GetFloat("a", 1) gives 1.
    auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

void Prefs::SetInt(const std::string& key, std::int32_t value) { Write(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Write(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Write(key, value); }

bool Prefs::HasKey(const std::string& key) { return Values().count(key) > 0; }

void Prefs::Write(const std::string& key, Value value) {
    // Memory is updated even when storing is put off, so reads inside a transaction see the new
    // value.
    Values()[key] = value;
    Record(key, std::move(value));
}

void Prefs::DeleteKey(const std::string& key) {
    Values().erase(key);
    Record(key, std::nullopt);
}

void Prefs::Record(const std::string& key, std::optional<Value> value) {
    if (TransactionDepth() > 0) {
        Pending().push_back({key, std::move(value)});
    } else if (value) {
        PrefsBackend::Write(key, *value);
    } else {
        PrefsBackend::Delete(key);
    }
}

void Prefs::DeleteAll() {
    // Changes still pending would otherwise be written after the deletion and come back in the
    // store.
    StorePending();
    Values().clear();
    PrefsBackend::DeleteAll();
}

void Prefs::Transaction(const std::function<void()>& writes) {
    struct Scope {
        Scope() { ++TransactionDepth(); }
        // Also when `writes` throws: what it set holds in memory, so it is stored as well.
        ~Scope() {
            // With one transaction inside another the depth goes 2, 1, 0, and only the step to 0
            // stores.
            if (--TransactionDepth() == 0) StorePending();
        }
    } scope;
    writes();
}

const std::map<std::string, Prefs::Value>& Prefs::All() { return Values(); }

}  // namespace rungle
