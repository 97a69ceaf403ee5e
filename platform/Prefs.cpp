#include "platform/Prefs.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>

#include "platform/Files.h"
#include "platform/Log.h"

namespace rungle {
namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

struct Store {
    sqlite3* db = nullptr;
    std::string path;
    std::map<std::string, Prefs::Value> values;
};

Store& S() {
    static Store s;
    return s;
}

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    Log::Error(Format("prefs: %s failed (%s)", sql, err ? err : "?"));
    sqlite3_free(err);
    return false;
}

/// Opens, sets durability and reads every row; false when the file is not a sound store.
bool OpenAndLoad(const std::string& path, sqlite3*& db, std::map<std::string, Prefs::Value>& out) {
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) return false;
    sqlite3_busy_timeout(db, 2000);
    if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=FULL")) return false;
    if (!Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)")) return false;
    sqlite3_stmt* check = nullptr;
    bool sound = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                 sqlite3_step(check) == SQLITE_ROW &&
                 std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!sound) return false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        switch (sqlite3_column_int(st, 1)) {
            case kInt: out[key] = std::int32_t(sqlite3_column_int(st, 2)); break;
            case kFloat: out[key] = float(sqlite3_column_double(st, 2)); break;
            default: {
                const unsigned char* text = sqlite3_column_text(st, 2);
                out[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

void MoveAside(const std::string& path) {
    std::string aside = Format("%s.corrupt-%ld", path.c_str(), long(std::time(nullptr)));
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::string from = path + suffix;
        if (Files::Exists(from)) std::rename(from.c_str(), (aside + suffix).c_str());
    }
    Log::Error(Format("prefs: the store at %s is unreadable; moved aside to %s, starting fresh", path.c_str(), aside.c_str()));
}

}  // namespace

bool Prefs::Open(const std::string& path) {
    Close();
    auto& s = S();
    s.path = path;
    if (OpenAndLoad(path, s.db, s.values)) return true;
    sqlite3_close(s.db);
    s.db = nullptr;
    s.values.clear();
    MoveAside(path);
    if (OpenAndLoad(path, s.db, s.values)) return true;
    Log::Error(Format("prefs: cannot open a store at %s (%s); preferences last only this run", path.c_str(),
                      s.db ? sqlite3_errmsg(s.db) : "no handle"));
    sqlite3_close(s.db);
    s.db = nullptr;
    return false;
}

void Prefs::Close() {
    auto& s = S();
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    s.values.clear();
}

bool Prefs::IsOpen() { return S().db != nullptr; }

std::int32_t Prefs::GetInt(const std::string& key, std::int32_t fallback) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

void Prefs::SetInt(const std::string& key, std::int32_t value) { Write(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Write(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Write(key, value); }

bool Prefs::HasKey(const std::string& key) { return S().values.count(key) > 0; }

void Prefs::Write(const std::string& key, Value value) {
    auto& s = S();
    s.values[key] = value;
    if (!s.db) return;
    sqlite3_stmt* st = nullptr;
    // Bound parameters: keys come from game code and remote configuration alike.
    const char* sql = "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    bool ok = sqlite3_prepare_v2(s.db, sql, -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_text(st, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, int(value.index()));
        if (auto* i = std::get_if<std::int32_t>(&value)) sqlite3_bind_int(st, 3, *i);
        if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(st, 3, *f);
        if (auto* t = std::get_if<std::string>(&value)) sqlite3_bind_text(st, 3, t->c_str(), int(t->size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    if (!ok) Log::Error(Format("prefs: cannot save '%s' (%s); it holds for this run only", key.c_str(), sqlite3_errmsg(s.db)));
    sqlite3_finalize(st);
}

void Prefs::DeleteKey(const std::string& key) {
    auto& s = S();
    s.values.erase(key);
    if (!s.db) return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) Log::Error(Format("prefs: cannot delete '%s' (%s)", key.c_str(), sqlite3_errmsg(s.db)));
    }
    sqlite3_finalize(st);
}

void Prefs::DeleteAll() {
    auto& s = S();
    s.values.clear();
    if (s.db) Exec(s.db, "DELETE FROM prefs");
}

const std::map<std::string, Prefs::Value>& Prefs::All() { return S().values; }

}  // namespace rungle
