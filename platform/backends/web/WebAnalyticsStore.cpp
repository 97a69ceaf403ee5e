// The analytics store of a page: each event one storage entry "analytics/<session>/<n>" holding
// the same fields the native database keeps, as JSON. The newest kMaxEvents are kept; the page's
// console exports them with rungle.analytics() (see rungle_page.js).
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/backends/web/WebJs.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/ServiceSettings.h"

namespace rungle {
namespace {

constexpr size_t kMaxEvents = 2000;  ///< about 300 KB of a page's 5 MB of storage
const std::string kPrefix = "analytics/";
int counter_ = 0;

/// "analytics/000042/000007": zero-padded, so the sorted keys are in order of writing.
std::string EventKey(int session, int n) { return kPrefix + Format("%06d/%06d", session, n); }

void DropOldest() {
    std::vector<std::string> keys = web::StoreKeys(kPrefix);
    for (size_t i = 0; i + kMaxEvents < keys.size(); ++i) web::StoreRemove(keys[i]);
}

}  // namespace

AnalyticsService::AnalyticsService(const std::string& path) {
    (void)path;  // a page keeps its events in storage, not in a file
    off_ = ServiceSettings::Flag("analyticsOff", "RUNGLE_ANALYTICS_OFF", false);
    if (off_) return;
    std::vector<std::string> keys = web::StoreKeys(kPrefix);
    session_ = keys.empty() ? 1 : std::atoi(keys.back().substr(kPrefix.size(), 6).c_str()) + 1;
    counter_ = 0;
    DropOldest();
}

AnalyticsService::~AnalyticsService() = default;

bool AnalyticsService::Append(const char* kind, const std::string& name, const std::vector<AnalyticsParam>& params) {
    if (off_) return true;
    nlohmann::json event{{"kind", kind},           {"name", name},
                         {"params", nlohmann::json::parse(ParamsJson(params))},
                         {"session", session_},    {"game_sec", Time::time()},
                         {"unix_ms", std::int64_t(rungle_now_ms())}};
    if (!web::StoreSet(EventKey(session_, ++counter_), event.dump())) {
        Log::Error(Format("analytics: cannot store \"%s\" (the browser's storage is full); it is lost", name.c_str()));
        return false;
    }
    if (counter_ % 100 == 0) DropOldest();
    return true;
}

}  // namespace rungle
