#include "platform/services/AnalyticsService.h"

#include <sqlite3.h>

#include <chrono>

#include "platform/Log.h"
#include "platform/SqliteFile.h"
#include "platform/Time.h"
#include "platform/services/ServiceSettings.h"

// The native event store: one SQLite table, each event its own committed transaction. A file that
// is not a database is moved aside (kept) and a fresh store started; one that cannot be opened now
// (locked, full disk, permissions) is left alone and this run's events are dropped.
namespace rungle {
namespace {

const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS events("
    " id INTEGER PRIMARY KEY, kind TEXT NOT NULL, name TEXT NOT NULL, params TEXT NOT NULL,"
    " session INTEGER NOT NULL, game_sec REAL NOT NULL, unix_ms INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS events_name ON events(name);";

/// Opens the store, makes its table and reads the next session number; `why` says what failed.
SqliteFile::Opened OpenStore(const std::string& path, sqlite3*& db, int& session, std::string& why) {
    why = SqliteFile::NotAFile(path);
    if (!why.empty()) return SqliteFile::Opened::Unavailable;
    if (!SqliteFile::HasDatabaseHeader(path, why)) return SqliteFile::Opened::NotADatabase;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 200);
        rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    }
    sqlite3_stmt* st = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "SELECT COALESCE(MAX(session),0)+1 FROM events", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) session = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    if (rc == SQLITE_ROW) return SqliteFile::Opened::Ok;
    why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    db = nullptr;
    return SqliteFile::Classify(rc);
}

}  // namespace

AnalyticsService::AnalyticsService(const std::string& path) {
    off_ = ServiceSettings::Flag("analyticsOff", "RUNGLE_ANALYTICS_OFF", false);
    if (off_) return;
    std::string why;
    SqliteFile::Opened opened = OpenStore(path, db_, session_, why);
    if (opened == SqliteFile::Opened::NotADatabase) {
        // Events are a record, not progress: keep the damaged file for a look and start over.
        const std::string aside = SqliteFile::MoveAside(path);
        if (aside.empty()) {
            Log::Error(Format("analytics: %s is not a database (%s) and cannot be moved aside; it is left as it is "
                              "and events are dropped this run", path.c_str(), why.c_str()));
            return;
        }
        Log::Error(Format("analytics: %s is not a database (%s); kept as %s, starting a fresh one", path.c_str(),
                          why.c_str(), aside.c_str()));
        opened = OpenStore(path, db_, session_, why);
    }
    if (opened != SqliteFile::Opened::Ok) {
        // A lock, a full disk or a permission says nothing about the events stored: leave them.
        Log::Error(Format("analytics: cannot open %s (%s); it is left as it is and events are dropped this run",
                          path.c_str(), why.c_str()));
        return;
    }
    // synchronous=NORMAL in WAL mode: every committed event survives a crash of the game.
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
}

AnalyticsService::~AnalyticsService() { sqlite3_close(db_); }

bool AnalyticsService::Append(const char* kind, const std::string& name, const std::vector<AnalyticsParam>& params) {
    if (off_) return true;
    if (!db_) return false;
    sqlite3_stmt* st = nullptr;
    const char* sql = "INSERT INTO events(kind,name,params,session,game_sec,unix_ms) VALUES(?,?,?,?,?,?)";
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
        Log::Error(Format("analytics: cannot store \"%s\" (%s)", name.c_str(), sqlite3_errmsg(db_)));
        return false;
    }
    const std::string json = ParamsJson(params);
    const auto unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    sqlite3_bind_text(st, 1, kind, -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, json.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 4, session_);
    sqlite3_bind_double(st, 5, Time::time());
    sqlite3_bind_int64(st, 6, std::int64_t(unixMs));
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    if (!ok) Log::Error(Format("analytics: cannot store \"%s\" (%s); it is lost", name.c_str(), sqlite3_errmsg(db_)));
    sqlite3_finalize(st);
    return ok;
}

}  // namespace rungle
