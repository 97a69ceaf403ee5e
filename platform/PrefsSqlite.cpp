#include "platform/PrefsBackend.h"

#include <sqlite3.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SqliteFile.h"

// The native store: one SQLite table in WAL mode with synchronous=FULL, so every autocommitted
// write is on disk when it returns. Opening tells three failures apart: a file that is not a
// database (moved aside, the copy kept), a store that is busy (waited for), and one that cannot be
// used now (full disk, permissions, a directory in its place: left alone, the run keeps its values
// in memory). Only the first ever starts a fresh store.
namespace rungle {
namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

using SqliteFile::Classify;
using SqliteFile::Opened;

struct State {
    sqlite3* db = nullptr;
    bool trusted = false;
};

State& Store() {
    static State state;
    return state;
}

int Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    sqlite3_free(err);
    return rc;
}

/// Reads every row; a row without a key or with an unknown kind is left out with a line.
Opened Load(sqlite3* db, std::map<std::string, Prefs::Value>& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) return Classify(rc);
    int skipped = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(st, 0);
        const int kind = sqlite3_column_int(st, 1);
        if (!keyText || kind < kInt || kind > kString) {
            ++skipped;
            continue;
        }
        std::string key = reinterpret_cast<const char*>(keyText);
        switch (kind) {
            case kInt: out[key] = std::int32_t(sqlite3_column_int(st, 2)); break;
            case kFloat: out[key] = float(sqlite3_column_double(st, 2)); break;
            default: {
                const unsigned char* text = sqlite3_column_text(st, 2);
                out[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
    }
    sqlite3_finalize(st);
    if (skipped > 0)
        Log::Error(Format("prefs: %d stored row(s) have no key or an unknown kind; left out, the rest is read", skipped));
    return rc == SQLITE_DONE ? Opened::Ok : Classify(rc);
}

/// Opens for writing, sets durability, checks the file and reads every row.
Opened OpenAndLoad(const std::string& path, sqlite3*& db, std::map<std::string, Prefs::Value>& out, std::string& why) {
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        return Classify(code);
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db, 2000);  // another run holding the store: wait for it before giving up
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"})
        if ((rc = Exec(db, sql)) != SQLITE_OK) return fail(rc);
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(check);
    const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    const bool sound = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
    if (verdict && !sound) why = reinterpret_cast<const char*>(verdict);
    sqlite3_finalize(check);
    if (!sound) return verdict ? Opened::NotADatabase : fail(rc);
    const Opened loaded = Load(db, out);
    if (loaded != Opened::Ok) why = sqlite3_errmsg(db);
    return loaded;
}

/// For a store that cannot be written: its values for this run, read without changing the file.
void LoadReadOnly(const std::string& path, std::map<std::string, Prefs::Value>& out) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK && Load(db, out) != Opened::Ok)
        out.clear();
    sqlite3_close(db);
}

void CloseDb(sqlite3*& db) {
    sqlite3_close(db);
    db = nullptr;
}

bool Upsert(sqlite3* db, const std::string& key, const Prefs::Value& value) {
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
    sqlite3_finalize(st);
    return ok;
}

bool Remove(sqlite3* db, const std::string& key) {
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_text(st, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    return ok;
}

}  // namespace

bool PrefsBackend::Open(const std::string& path, std::map<std::string, Prefs::Value>& values) {
    Close();
    State& store = Store();
    const std::optional<long long> size = Files::Size(path);
    if (const std::string notAFile = SqliteFile::NotAFile(path); !notAFile.empty()) {
        Log::Error(Format("prefs: %s is not a store (%s); it is left as it is and preferences last only this run",
                          path.c_str(), notAFile.c_str()));
        return false;
    }
    std::string why;
    // SQLite takes a file shorter than its header for an empty store and would write over it.
    Opened opened = !SqliteFile::HasDatabaseHeader(path, why) ? Opened::NotADatabase
                                                              : OpenAndLoad(path, store.db, values, why);
    if (opened == Opened::Ok) {
        // An empty file opens as an empty store: whatever it held is gone, so say so.
        store.trusted = !(size && *size == 0);
        if (!store.trusted) Log::Error(Format("prefs: the store at %s was an empty file; starting with no saved values", path.c_str()));
        return true;
    }
    CloseDb(store.db);
    values.clear();
    if (opened == Opened::Unavailable) {
        LoadReadOnly(path, values);
        Log::Error(Format("prefs: cannot open the store at %s (%s); it is left as it is and this run keeps %s in "
                          "memory only", path.c_str(), why.c_str(),
                          values.empty() ? "preferences" : "the stored preferences and their changes"));
        return false;
    }
    const std::string aside = SqliteFile::MoveAside(path);
    if (aside.empty()) {
        Log::Error(Format("prefs: the store at %s is not a database (%s) and cannot be moved aside; it is left as it is "
                          "and preferences last only this run", path.c_str(), why.c_str()));
        return false;
    }
    Log::Error(Format("prefs: the store at %s is not a database (%s); kept as %s, starting a fresh store", path.c_str(),
                      why.c_str(), aside.c_str()));
    if (OpenAndLoad(path, store.db, values, why) == Opened::Ok) return true;  // not trusted: a fresh store
    Log::Error(Format("prefs: cannot make a fresh store at %s (%s); preferences last only this run", path.c_str(), why.c_str()));
    CloseDb(store.db);
    values.clear();
    return false;
}

void PrefsBackend::Close() {
    CloseDb(Store().db);
    Store().trusted = false;
}

bool PrefsBackend::IsOpen() { return Store().db != nullptr; }

bool PrefsBackend::IsTrusted() { return Store().db && Store().trusted; }

void PrefsBackend::Write(const std::string& key, const Prefs::Value& value) {
    sqlite3* db = Store().db;
    if (db && !Upsert(db, key, value))
        Log::Error(Format("prefs: cannot save '%s' (%s); it holds for this run only", key.c_str(), sqlite3_errmsg(db)));
}

void PrefsBackend::Delete(const std::string& key) {
    sqlite3* db = Store().db;
    if (db && !Remove(db, key)) Log::Error(Format("prefs: cannot delete '%s' (%s)", key.c_str(), sqlite3_errmsg(db)));
}

void PrefsBackend::DeleteAll() {
    sqlite3* db = Store().db;
    if (db && Exec(db, "DELETE FROM prefs") != SQLITE_OK)
        Log::Error(Format("prefs: cannot delete the stored values (%s)", sqlite3_errmsg(db)));
}

void PrefsBackend::WriteAll(const std::vector<Change>& changes) {
    sqlite3* db = Store().db;
    if (!db || changes.empty()) return;
    bool ok = Exec(db, "BEGIN IMMEDIATE") == SQLITE_OK;
    for (std::size_t i = 0; ok && i < changes.size(); ++i)
        ok = changes[i].value ? Upsert(db, changes[i].key, *changes[i].value) : Remove(db, changes[i].key);
    if (ok) ok = Exec(db, "COMMIT") == SQLITE_OK;
    if (ok) return;
    const std::string why = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    Log::Error(Format("prefs: cannot save %zu values together, starting with '%s' (%s); none is stored, they hold for "
                      "this run only", changes.size(), changes.front().key.c_str(), why.c_str()));
}

}  // namespace rungle
