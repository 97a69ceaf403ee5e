#pragma once
// PrefsBackend: where the preference store keeps its values durably — an SQLite file natively
// (PrefsSqlite.cpp), the page's storage on the web (backends/web). Prefs holds the values in
// memory and calls this for every change; each call is durable when it returns. Only Prefs uses it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Prefs.h"

namespace rungle {

struct PrefsBackend {
    /// One change of a transaction: the key's new value, or no value to delete the key.
    struct Change {
        std::string key;
        std::optional<Prefs::Value> value;
    };

    /// Opens the store at `path` and reads every value into `values`; false when the store cannot
    /// be used (then nothing outlives the run). A store that merely cannot be opened is left as it
    /// is; only a file that is not a database is moved aside.
    static bool Open(const std::string& path, std::map<std::string, Prefs::Value>& values);
    static void Close();
    static bool IsOpen();
    /// A failed write is logged; the value still holds in memory for this run.
    static void Write(const std::string& key, const Prefs::Value& value);
    static void Delete(const std::string& key);
    static void DeleteAll();

    /// Stores every change or none of them, durable when it returns; a failure is logged and the
    /// values hold in memory for this run. The default (in Prefs.cpp, for a store without
    /// transactions) applies them one by one through Write and Delete.
    static void WriteAll(const std::vector<Change>& changes);
    /// True when the values Open read are the store's own: false when it started a fresh store in
    /// place of a damaged or empty one, or runs in memory. The first-start checks trust an open
    /// count of 1 only then. The default answers IsOpen().
    static bool IsTrusted();
};

}  // namespace rungle
