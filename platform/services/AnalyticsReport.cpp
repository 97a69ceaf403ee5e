/*
 * Loads the whole event table into memory through a read-only connection, then prints the latest
 * rows followed by totals counted over all of them. A failed open or prepare becomes nullopt and
 * then exit code 1, while a missing file counts as an empty store and exits with 0.
 */
#include "platform/services/AnalyticsReport.h"

#include <sqlite3.h>

#include <map>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/services/AnalyticsService.h"

namespace rungle {
namespace {

std::string Text(sqlite3_stmt* st, int col) {
    // An SQL NULL comes back as a null pointer, which a std::string must not be built from.
    const unsigned char* t = sqlite3_column_text(st, col);
    return t ? reinterpret_cast<const char*>(t) : "";
}

double ParamValue(const std::string& paramsJson, const char* name) {
    // The false argument turns exceptions off: malformed text gives a discarded value, which is
    // not an array and so counts as 0.
    auto params = nlohmann::json::parse(paramsJson, nullptr, false);
    if (!params.is_array()) return 0;
    // Any valid JSON may be stored: entries that are not {"name": text, "value": number} are skipped.
    for (const auto& p : params) {
        if (!p.is_object()) continue;
        const auto n = p.find("name"), v = p.find("value");
        if (n != p.end() && v != p.end() && n->is_string() && *n == name && v->is_number()) return v->get<double>();
    }
    return 0;
}

}  // namespace

std::optional<std::vector<StoredEvent>> AnalyticsReport::ReadAll(const std::string& path) {
    if (!Files::Exists(path)) return std::vector<StoredEvent>{};
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        Log::Error("analytics: cannot open " + path + " to read");
        // SQLite usually hands out a handle even when opening fails, so it must be closed here
        // too; closing null does nothing.
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_stmt* st = nullptr;
    std::vector<StoredEvent> out;
    bool ok = sqlite3_prepare_v2(db, "SELECT id,kind,name,params,session,game_sec,unix_ms FROM events ORDER BY id", -1,
                                 &st, nullptr) == SQLITE_OK;
    while (ok && sqlite3_step(st) == SQLITE_ROW)
        out.push_back({sqlite3_column_int64(st, 0), Text(st, 1), Text(st, 2), Text(st, 3), sqlite3_column_int(st, 4),
                       sqlite3_column_double(st, 5), sqlite3_column_int64(st, 6)});
    if (!ok) Log::Error(Format("analytics: cannot read %s (%s)", path.c_str(), sqlite3_errmsg(db)));
    // The statement goes first because sqlite3_close refuses to close a connection that still has
    // one open.
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (!ok) return std::nullopt;
    return out;
}

int AnalyticsReport::Print(const std::string& path, std::ostream& out, int recent) {
    auto events = ReadAll(path);
    if (!events) return 1;
    out << "analytics: " << events->size() << " events in " << path << "\n";
    // Compared before subtracting because size_t would wrap below zero: with recent 30, 50 events
    // start at index 20 and 10 events start at 0.
    const size_t first = events->size() > size_t(recent) ? events->size() - size_t(recent) : 0;
    for (size_t i = first; i < events->size(); ++i) {
        const StoredEvent& e = (*events)[i];
        out << "  #" << e.id << " s" << e.session << " " << e.kind << " " << e.name;
        if (e.paramsJson != "[]") out << " " << e.paramsJson;
        out << "\n";
    }
    std::map<std::string, int> perName;
    int started = 0, won = 0;
    double revenue = 0;
    for (const StoredEvent& e : *events) {
        if (e.kind == AnalyticsService::KIND_ANALYTICS) ++perName[e.name];
        if (e.name == AnalyticsService::EVENT_LEVEL_START) ++started;
        if (e.name == AnalyticsService::EVENT_LEVEL_END) ++won;
        if (e.kind == AnalyticsService::KIND_ATTRIBUTION_REVENUE) revenue += ParamValue(e.paramsJson, "value");
    }
    out << "events per name:\n";
    for (auto& [name, count] : perName) out << "  " << name << ": " << count << "\n";
    out << "levels started: " << started << ", won: " << won << "\n";
    out << Format("advertisement revenue: %.4f USD\n", revenue);
    return 0;
}

}  // namespace rungle
