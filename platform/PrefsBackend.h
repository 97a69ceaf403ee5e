#pragma once
// PrefsBackend: where the preference store keeps its values durably — an SQLite file natively
// (PrefsSqlite.cpp), the page's storage on the web (backends/web). Prefs holds the values in
// memory and calls this for every change; each call is durable when it returns. Only Prefs uses it.
#include <map>
#include <string>

#include "platform/Prefs.h"

namespace rungle {

struct PrefsBackend {
    /// Opens the store at `path` and reads every value into `values`; false when even a fresh
    /// store cannot be made (then nothing outlives the run).
    static bool Open(const std::string& path, std::map<std::string, Prefs::Value>& values);
    static void Close();
    static bool IsOpen();
    /// A failed write is logged; the value still holds in memory for this run.
    static void Write(const std::string& key, const Prefs::Value& value);
    static void Delete(const std::string& key);
    static void DeleteAll();
};

}  // namespace rungle
