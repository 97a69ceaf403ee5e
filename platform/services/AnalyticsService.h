#pragma once
// AnalyticsService: the analytics and attribution services on this machine. Every event — its
// name, its typed parameters, the time and the session — is appended to an SQLite database in the
// data folder ("analytics.db"), under a kind: "analytics" for the game's events,
// "attribution_event" and "attribution_revenue" for the attribution service's. Each append is its
// own committed transaction in write-ahead mode, so a crash of the game loses no event already
// logged. Knows nothing of what the events mean.
//
// Settings: analyticsOff / RUNGLE_ANALYTICS_OFF (1: nothing is written). Upload to a server is
// not built; the database is the record.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace rungle {

struct AnalyticsParam {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
    /// "name=value" for log lines.
    std::string Text() const;
};

class AnalyticsService {
public:
    // Predefined names of our own service.
    static constexpr const char* EVENT_LEVEL_START = "level_start";
    static constexpr const char* EVENT_LEVEL_END = "level_end";
    static constexpr const char* PARAM_LEVEL = "level";
    static constexpr const char* PARAM_SUCCESS = "success";
    static constexpr const char* PARAM_VALUE = "value";
    static constexpr const char* PARAM_CURRENCY = "currency";
    /// Source constant of mediation revenue records in the attribution service.
    static constexpr const char* SOURCE_MEDIATION = "local_mediation";

    static constexpr const char* KIND_ANALYTICS = "analytics";
    static constexpr const char* KIND_ATTRIBUTION_EVENT = "attribution_event";
    static constexpr const char* KIND_ATTRIBUTION_REVENUE = "attribution_revenue";

    /// The service of this run, opened on first use in the data folder; closed on engine shutdown.
    static AnalyticsService& Get();
    /// Opens `path`; a store that cannot be opened logs an error and drops events.
    explicit AnalyticsService(const std::string& path);
    ~AnalyticsService();
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    /// Data collection; on by default, as vendor services have it. Safe from any thread.
    static void SetCollectionEnabled(bool on) { collection_.store(on); }
    static bool collectionEnabled() { return collection_.load(); }

    /// False (logged) when the event could not be stored.
    bool LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params = {});
    /// The attribution service: an event by token with its revenue.
    bool TrackAttributionEvent(const std::string& token, double revenue, const std::string& currency);
    /// The attribution service: an advertisement revenue record of a source.
    bool TrackAdRevenue(const std::string& source, double revenue, const std::string& currency);

    int session() const { return session_; }

    /// The parameters as the stored JSON array: [{"name":…,"type":"text|int|double","value":…}].
    static std::string ParamsJson(const std::vector<AnalyticsParam>& params);

private:
    bool Append(const char* kind, const std::string& name, const std::vector<AnalyticsParam>& params);
    sqlite3* db_ = nullptr;
    int session_ = 0;
    bool off_ = false;
    static inline std::atomic<bool> collection_{true};
};

}  // namespace rungle
