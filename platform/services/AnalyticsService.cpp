/*
 * Turns typed events into calls of the shared Append and keeps the one service instance of a run.
 * Game events and the two attribution records differ only in kind and parameters. The collection
 * switch gates LogEvent alone; attribution records go to Append whatever it says.
 */
#include "platform/services/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/services/ServiceSettings.h"

namespace rungle {
namespace {

std::unique_ptr<AnalyticsService>& CurrentAnalytics() {
    static std::unique_ptr<AnalyticsService> service;
    return service;
}

// Registered during static initialisation. The collection flag is static and outlives the
// instance, so it is switched back on here; otherwise a later run in the same process would
// inherit an opt-out.
const bool kAnalyticsServiceResetOnShutdown = [] {
    Engine::OnShutdown().Add([] {
        CurrentAnalytics().reset();
        AnalyticsService::SetCollectionEnabled(true);
    });
    return true;
}();

}  // namespace

std::string AnalyticsService::ParamsJson(const std::vector<AnalyticsParam>& params) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& p : params) {
        nlohmann::json one{{"name", p.name}};
        // An int64 parameter level = 5 becomes {"name":"level","type":"int","value":5}.
        if (auto* s = std::get_if<std::string>(&p.value)) one["type"] = "text", one["value"] = *s;
        else if (auto* i = std::get_if<std::int64_t>(&p.value)) one["type"] = "int", one["value"] = *i;
        else one["type"] = "double", one["value"] = std::get<double>(p.value);
        out.push_back(std::move(one));
    }
    return out.dump();
}

std::string AnalyticsParam::Text() const {
    if (auto* s = std::get_if<std::string>(&value)) return name + "=" + *s;
    if (auto* i = std::get_if<std::int64_t>(&value)) return name + "=" + std::to_string(*i);
    // %g rounds to six significant digits: 0.0041234567 reads 0.00412346 here, while ParamsJson
    // gets the unrounded double.
    return name + "=" + Format("%g", std::get<double>(value));
}

AnalyticsService& AnalyticsService::Get() {
    if (!CurrentAnalytics()) CurrentAnalytics() = std::make_unique<AnalyticsService>(Files::Join(Files::DataFolder(), "analytics.db"));
    return *CurrentAnalytics();
}

bool AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
    // Dropping an event by choice counts as success; false is left for a failed store.
    if (!collectionEnabled()) return true;
    return Append(KIND_ANALYTICS, name, params);
}

bool AnalyticsService::TrackAttributionEvent(const std::string& token, double revenue, const std::string& currency) {
    return Append(KIND_ATTRIBUTION_EVENT, token, {{PARAM_VALUE, revenue}, {PARAM_CURRENCY, currency}});
}

bool AnalyticsService::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency) {
    return Append(KIND_ATTRIBUTION_REVENUE, source, {{PARAM_VALUE, revenue}, {PARAM_CURRENCY, currency}});
}

}  // namespace rungle
