#include "platform/services/AnalyticsService.h"

#include <sqlite3.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/services/ServiceSettings.h"

namespace rungle {
namespace {

std::unique_ptr<AnalyticsService>& Current() {
    static std::unique_ptr<AnalyticsService> service;
    return service;
}

const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] {
        Current().reset();
        AnalyticsService::SetCollectionEnabled(true);
    });
    return true;
}();

const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS events("
    " id INTEGER PRIMARY KEY, kind TEXT NOT NULL, name TEXT NOT NULL, params TEXT NOT NULL,"
    " session INTEGER NOT NULL, game_sec REAL NOT NULL, unix_ms INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS events_name ON events(name);";

nlohmann::json ParamsJson(const std::vector<AnalyticsParam>& params) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& p : params) {
        nlohmann::json one{{"name", p.name}};
        if (auto* s = std::get_if<std::string>(&p.value)) one["type"] = "text", one["value"] = *s;
        else if (auto* i = std::get_if<std::int64_t>(&p.value)) one["type"] = "int", one["value"] = *i;
        else one["type"] = "double", one["value"] = std::get<double>(p.value);
        out.push_back(std::move(one));
    }
    return out;
}

}  // namespace

std::string AnalyticsParam::Text() const {
    if (auto* s = std::get_if<std::string>(&value)) return name + "=" + *s;
    if (auto* i = std::get_if<std::int64_t>(&value)) return name + "=" + std::to_string(*i);
    return name + "=" + Format("%g", std::get<double>(value));
}

AnalyticsService& AnalyticsService::Get() {
    if (!Current()) Current() = std::make_unique<AnalyticsService>(Files::Join(Files::DataFolder(), "analytics.db"));
    return *Current();
}

AnalyticsService::AnalyticsService(const std::string& path) {
    off_ = ServiceSettings::Flag("analyticsOff", "RUNGLE_ANALYTICS_OFF", false);
    if (off_) return;
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK || sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error(Format("analytics: cannot open %s (%s); events are dropped this run", path.c_str(),
                          db_ ? sqlite3_errmsg(db_) : "no memory"));
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // synchronous=NORMAL in WAL mode: every committed event survives a crash of the game.
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db_, 200);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT COALESCE(MAX(session),0)+1 FROM events", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        session_ = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
}

AnalyticsService::~AnalyticsService() { sqlite3_close(db_); }

bool AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
    if (!collectionEnabled()) return true;
    return Append(KIND_ANALYTICS, name, params);
}

bool AnalyticsService::TrackAttributionEvent(const std::string& token, double revenue, const std::string& currency) {
    return Append(KIND_ATTRIBUTION_EVENT, token, {{PARAM_VALUE, revenue}, {PARAM_CURRENCY, currency}});
}

bool AnalyticsService::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency) {
    return Append(KIND_ATTRIBUTION_REVENUE, source, {{PARAM_VALUE, revenue}, {PARAM_CURRENCY, currency}});
}

bool AnalyticsService::Append(const char* kind, const std::string& name, const std::vector<AnalyticsParam>& params) {
    if (off_) return true;
    if (!db_) return false;
    sqlite3_stmt* st = nullptr;
    const char* sql = "INSERT INTO events(kind,name,params,session,game_sec,unix_ms) VALUES(?,?,?,?,?,?)";
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
        Log::Error(Format("analytics: cannot store \"%s\" (%s)", name.c_str(), sqlite3_errmsg(db_)));
        return false;
    }
    const std::string json = ParamsJson(params).dump();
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
