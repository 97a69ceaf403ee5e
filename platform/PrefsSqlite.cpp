#include "platform/PrefsBackend.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>

#include "platform/Files.h"
#include "platform/Log.h"

// The native store: one SQLite table in WAL mode with synchronous=FULL, so every autocommitted
// write is on disk when it returns.
namespace rungle {
namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

sqlite3*& Db() {
    static sqlite3* db = nullptr;
    return db;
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

bool PrefsBackend::Open(const std::string& path, std::map<std::string, Prefs::Value>& values) {
    Close();
    sqlite3*& db = Db();
    if (OpenAndLoad(path, db, values)) return true;
    sqlite3_close(db);
    db = nullptr;
    values.clear();
    MoveAside(path);
    if (OpenAndLoad(path, db, values)) return true;
    Log::Error(Format("prefs: cannot open a store at %s (%s); preferences last only this run", path.c_str(),
                      db ? sqlite3_errmsg(db) : "no handle"));
    sqlite3_close(db);
    db = nullptr;
    return false;
}

void PrefsBackend::Close() {
    if (Db()) sqlite3_close(Db());
    Db() = nullptr;
}

bool PrefsBackend::IsOpen() { return Db() != nullptr; }

void PrefsBackend::Write(const std::string& key, const Prefs::Value& value) {
    sqlite3* db = Db();
    if (!db) return;
    sqlite3_stmt* st = nullptr;
    // Bound parameters: keys come from game code and remote configuration alike.
    const char* sql = "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    bool ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_text(st, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, int(value.index()));
        if (auto* i = std::get_if<std::int32_t>(&value)) sqlite3_bind_int(st, 3, *i);
        if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(st, 3, *f);
        if (auto* t = std::get_if<std::string>(&value)) sqlite3_bind_text(st, 3, t->c_str(), int(t->size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    if (!ok) Log::Error(Format("prefs: cannot save '%s' (%s); it holds for this run only", key.c_str(), sqlite3_errmsg(db)));
    sqlite3_finalize(st);
}

void PrefsBackend::Delete(const std::string& key) {
    sqlite3* db = Db();
    if (!db) return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) Log::Error(Format("prefs: cannot delete '%s' (%s)", key.c_str(), sqlite3_errmsg(db)));
    }
    sqlite3_finalize(st);
}

void PrefsBackend::DeleteAll() {
    if (Db()) Exec(Db(), "DELETE FROM prefs");
}

}  // namespace rungle
