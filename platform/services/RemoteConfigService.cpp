/*
 * Fetches a set of text values, from an address or an embedded asset, and holds them in two
 * stages. Both routes end in FinishFetch, which parses the body into fetched_; ActivateAsync then
 * copies that to active_, the map GetString reads. A caller therefore fetches, waits for success,
 * activates and only then reads. mutex_ guards both maps, since fetches normally finish on another
 * thread than the readers'.
 */
#include "platform/services/RemoteConfigService.h"

#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ServiceSettings.h"

namespace rungle {
namespace {

std::unique_ptr<RemoteConfigService>& CurrentRemoteConfig() {
    static std::unique_ptr<RemoteConfigService> service;
    return service;
}

// Registered while statics initialise, so the service, once made, is dropped at engine shutdown
// and not during static destruction.
const bool kRemoteConfigServiceResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { CurrentRemoteConfig().reset(); });
    return true;
}();

}  // namespace

std::string DependencyStatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

RemoteConfigService::Settings RemoteConfigService::SettingsFromScene() {
    Settings s;
    s.url = ServiceSettings::Text("remoteConfigUrl", "RUNGLE_REMOTE_CONFIG_URL");
    s.totalTimeoutSec = ServiceSettings::Number("remoteConfigTimeoutSec", "RUNGLE_REMOTE_CONFIG_TIMEOUT", 10);
    if (!HttpClient::IsTimeout(s.totalTimeoutSec)) {
        // 0, a negative time, "nan" or 1e308 would let a silent server hold the start for ever.
        Log::Error(Format("remote config: remoteConfigTimeoutSec = %g is not a number of seconds in (0, %g]; using 10",
                          s.totalTimeoutSec, HttpClient::kMaxTimeoutSec));
        s.totalTimeoutSec = 10;
    }
    // Must follow the check above, so that a bad total never reaches the connect limit. With a
    // total of 3 the default connect limit of 5 becomes 3; with 10 it stays 5.
    s.connectTimeoutSec = std::min(s.connectTimeoutSec, s.totalTimeoutSec);
    s.off = ServiceSettings::Flag("remoteConfigOff", "RUNGLE_REMOTE_CONFIG_OFF", false);
    return s;
}

RemoteConfigService& RemoteConfigService::Get() {
    if (!CurrentRemoteConfig()) CurrentRemoteConfig() = std::make_unique<RemoteConfigService>(SettingsFromScene());
    return *CurrentRemoteConfig();
}

// Destroys the previous service, joining its worker, so references obtained earlier from Get()
// dangle.
void RemoteConfigService::Configure(const Settings& settings) {
    CurrentRemoteConfig() = std::make_unique<RemoteConfigService>(settings);
}

RemoteConfigService::RemoteConfigService(Settings settings) : settings_(std::move(settings)) {}

void RemoteConfigService::CheckDependencies(std::function<void(DependencyStatus)> done) {
    // Copied so that the job holds no pointer to the service.
    const bool off = settings_.off;
    RunLocal([off, done = std::move(done)] {
        if (done) done(off ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
    });
}

void RemoteConfigService::RunLocal(std::function<void()> job) {
    // Here the callback runs before the caller gets control back, so callers must have their state
    // ready beforehand.
    if (Application::isHeadless()) job();
    else worker_.Run(std::move(job));
}

void RemoteConfigService::FetchAsync(double cacheExpirationSec, std::function<void(FetchStatus)> done) {
    (void)cacheExpirationSec;  // every fetch asks the server: there is no cache to expire
    // Set before the job is queued, so LastFetchStatus() doesn't show the previous fetch's result
    // meanwhile.
    lastStatus_ = FetchStatus::Pending;
    // Assets are read on the main thread; the worker only parses.
    std::optional<std::string> embedded;
    if (settings_.url.empty()) {
        std::string path = Assets::Resolve(settings_.defaultsAsset, ".json");
        if (!path.empty()) embedded = Files::ReadAll(path);
        if (!embedded) {
            Log::Error("remote config: the embedded defaults " + settings_.defaultsAsset + " are missing");
            // An empty body still takes the embedded branch of RunFetch, fails to parse and
            // reports Failure; leaving nullopt would start a request with no address.
            embedded = std::string();
        }
    }
    auto job = [this, embedded = std::move(embedded), done = std::move(done)]() mutable {
        RunFetch(std::move(embedded), std::move(done));
    };
    if (settings_.url.empty()) RunLocal(std::move(job));  // only the embedded defaults: no network
    else worker_.Run(std::move(job));
}

void RemoteConfigService::RunFetch(std::optional<std::string> embedded, std::function<void(FetchStatus)> done) {
    if (embedded) {
        FinishFetch(std::move(*embedded), true, std::move(done), "the embedded defaults " + settings_.defaultsAsset);
        return;
    }
    HttpClient::Options o;
    o.connectTimeoutSec = settings_.connectTimeoutSec;
    o.totalTimeoutSec = settings_.totalTimeoutSec;
    // Points into worker_, whose Stop() raises the flag so that a running transfer can give up.
    o.cancel = &worker_.cancelFlag();
    // A page's fetch may end after this service is gone: the answer then finds nobody.
    std::weak_ptr<int> alive = alive_;
    HttpClient::GetAsync(settings_.url, o, [this, alive, done = std::move(done)](HttpResponse r) mutable {
        // Must come before any use of a member, as `this` may already be gone.
        if (alive.expired()) return;
        // Any other status, even another 2xx such as 204, counts as a failure and its body is not
        // parsed.
        bool ok = r.status == 200;
        if (!ok)
            Log::Error(r.status == 0 ? "remote config: fetch failed: " + r.error
                                     : Format("remote config: fetch answered HTTP %ld", r.status));
        FinishFetch(std::move(r.body), ok, std::move(done));
    });
}

void RemoteConfigService::FinishFetch(std::string body, bool ok, std::function<void(FetchStatus)> done,
                                      const std::string& what) {
    std::optional<std::map<std::string, std::string>> values;
    if (ok) values = ParseValues(body, what);
    if (values) {
        // Held only for the store: parsing is done before it, and `done` runs after it, so the
        // callback may call GetString or ActivateAsync, which lock the same mutex. A failed fetch
        // leaves earlier fetched values in place.
        std::lock_guard lock(mutex_);
        fetched_ = std::move(*values);
        hasFetched_ = true;
    }
    lastStatus_ = values ? FetchStatus::Success : FetchStatus::Failure;
    if (done && !worker_.cancelled()) done(lastStatus_.load());
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> done) {
    bool changed;
    {
        std::lock_guard lock(mutex_);
        // Compared before the copy, which would make the maps equal. Activating the same fetched
        // values twice reports true, then false; with nothing fetched it reports false.
        changed = hasFetched_ && fetched_ != active_;
        if (hasFetched_) active_ = fetched_;
    }
    if (done) worker_.Run([changed, done = std::move(done)] { done(changed); });
}

std::string RemoteConfigService::GetString(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

std::optional<std::map<std::string, std::string>> RemoteConfigService::ParseValues(const std::string& body,
                                                                                  const std::string& what) {
    // The false turns exceptions off: malformed text yields a discarded value, tested below.
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("remote config: " + what + " is no JSON object; nothing taken");
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (auto& [key, value] : doc.items()) {
        // {"a":"1","b":2} gives only a. An empty object is still a success, with an empty map.
        if (value.is_string()) values[key] = value.get<std::string>();
        else Log::Error("remote config: value of \"" + key + "\" is not text; left out");
    }
    return values;
}

}  // namespace rungle
