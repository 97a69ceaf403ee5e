#pragma once
// RemoteConfigService: the remote configuration service on this machine. It fetches one JSON
// object of key → string values from a configured address (libcurl, verified HTTPS, time-outs),
// keeps the fetched values apart until they are activated, and answers reads by key. With no
// address configured it serves the game's embedded default configuration, so a fresh offline
// install fetches too. Completions arrive on the service's worker thread, as a vendor SDK's do.
// Knows nothing of what the keys mean.
//
// Settings (scene value, then environment; see docs/services.md):
//   remoteConfigUrl / RUNGLE_REMOTE_CONFIG_URL       address to fetch; empty: embedded defaults
//   remoteConfigTimeoutSec / RUNGLE_REMOTE_CONFIG_TIMEOUT   whole request, default 10 s
//   remoteConfigOff / RUNGLE_REMOTE_CONFIG_OFF       1: the dependency check reports unavailable
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/services/WorkerThread.h"

namespace rungle {

/// Result of the platform dependency check; 0 means usable.
enum class DependencyStatus : int { Available = 0, UnavailableOther = 7 };
/// Status of the last fetch.
enum class FetchStatus : int { Success = 0, Failure = 1, Pending = 2 };

std::string DependencyStatusName(DependencyStatus status);

class RemoteConfigService {
public:
    struct Settings {
        std::string url;                 ///< empty: the embedded defaults asset
        std::string defaultsAsset = "config/remote_defaults";  ///< a JSON asset
        double connectTimeoutSec = 5;
        double totalTimeoutSec = 10;
        bool off = false;                ///< the dependency check answers unavailable
    };
    static Settings SettingsFromScene();

    /// The service of this run, made on first use with SettingsFromScene(); its worker is joined
    /// and the service dropped on engine shutdown.
    static RemoteConfigService& Get();
    /// Replaces the service of this run (tests).
    static void Configure(const Settings& settings);

    explicit RemoteConfigService(Settings settings);

    /// Answers on the worker thread.
    void CheckDependencies(std::function<void(DependencyStatus)> done);
    /// One fetch; `cacheExpirationSec` 0 always asks the server (nothing is cached anyway).
    /// `done` runs on the worker thread with the fetch's status.
    void FetchAsync(double cacheExpirationSec, std::function<void(FetchStatus)> done);
    FetchStatus LastFetchStatus() const { return lastStatus_.load(); }
    /// Makes the fetched values the active ones. It takes effect within the call, so reads that
    /// follow at once see the new values; `done` (optional) runs on the worker thread.
    void ActivateAsync(std::function<void(bool changed)> done = {});
    /// The active value as text; empty when the key was not delivered.
    std::string GetString(const std::string& key) const;

    /// Parses a delivered body; nullopt (with an error line naming `what`) when it is no JSON
    /// object. Values that are not strings are left out with an error line each.
    static std::optional<std::map<std::string, std::string>> ParseValues(
        const std::string& body, const std::string& what = "the delivered configuration");

private:
    /// Runs a job that needs no network on the worker, or at once under the headless driver, whose
    /// virtual time would otherwise outrun the worker by a number of frames that depends on the
    /// machine's load (the start coins came after a script's first taps on a busy machine).
    void RunLocal(std::function<void()> job);
    void RunFetch(std::optional<std::string> embedded, std::function<void(FetchStatus)> done);
    void FinishFetch(std::string body, bool ok, std::function<void(FetchStatus)> done,
                     const std::string& what = "the delivered configuration");

    Settings settings_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> fetched_, active_;
    bool hasFetched_ = false;
    std::atomic<FetchStatus> lastStatus_{FetchStatus::Pending};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  ///< answers that come late test it
    WorkerThread worker_;  ///< last: joined before the fields above go
};

}  // namespace rungle
