#pragma once
// Prefs: the key-value preference store — 32-bit integers, floats and strings by string key —
// backed by SQLite in the data folder ("prefs.db"), or in a page by the browser's synchronous
// storage (see PrefsBackend). Every write is durable when the call returns (an autocommitted
// statement with synchronous=FULL), so a kill -9 or a closed tab loses nothing already set.
// Reads come from memory. Only a file that is not a database is moved aside (the log says where,
// and the copy is kept); a store that cannot be opened (full disk, lock, permissions) is left
// untouched and the run keeps its values in memory. A failed write is logged and the value still
// holds for this run.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>


namespace rungle {

class Prefs {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    /// Opens the store at `path`; false only when even a fresh store cannot be made (the store
    /// then lives in memory for this run).
    static bool Open(const std::string& path);
    static void Close();
    static bool IsOpen();
    /// False when this run's values are not the store's own (a fresh store replaced a damaged
    /// one, or the store could not be opened): a first-start count then proves nothing.
    static bool IsTrusted();

    /// The stored value, or `fallback` when the key is missing or holds another type.
    static std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Not part of a transaction: one in progress is stored first.
    static void DeleteAll();
    /// Runs `writes` (Set* and DeleteKey calls) as one durable change: after a kill either all of
    /// them are stored or none. Reads inside see the new values at once. A transaction begun
    /// inside another joins it.
    static void Transaction(const std::function<void()>& writes);
    /// Every key and value; for the driver and tests.
    static const std::map<std::string, Value>& All();

private:
    static void Write(const std::string& key, Value value);
    static void Record(const std::string& key, std::optional<Value> value);
};

}  // namespace rungle
