#pragma once
// FireBaseManager: the game's one front for the remote configuration and analytics services.
// Remote side: the dependency check that makes both usable, one fetch per run, the copying of each
// remote key into the preference store (or to the theme switcher), and the fetch-done notice to
// the app controller. Analytics side: event names and level numbers, the short delay of plain
// events until the service is ready, level and revenue reports, viewer milestones.
// Knows nothing of who reads a mirrored key or why an event is sent.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "data/GameMode.h"
#include "platform/Component.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/RemoteConfigService.h"

namespace rungle {

struct AdImpression;

class FireBaseManager : public ComponentOf<FireBaseManager> {
public:
    /// Set by the first front when it is created; a later front does not replace it.
    static inline FireBaseManager* Instance = nullptr;

    static constexpr const char* LEVEL_MODE = "level_mode";
    static constexpr const char* SUCCESS_TRUE = "True";
    static constexpr const char* AD_FORMAT = "ad_format";
    static constexpr const char* AD_REVENUE_SDK = "ad_revenue_sdk";
    /// Name of the mediation service in "paid_ad_impression".
    static constexpr const char* MEDIATION_NAME = "LocalMediation";

    /// Master switch of analytics; when false only the level-revenue report is sent.
    bool isActive = true;
    /// The app version without dots: "1.4.5" gives "145".
    std::string versionTextLog;

    // ---- remote configuration ----
    /// Clears the fetch flag and starts the two waits: fetch once ready, mirror once fetched.
    void FetchData();
    /// The dependency check; called by the services front 0.5 s after it started.
    void Init();
    /// One fetch with a cache expiration of zero.
    void Fetch();
    bool isReady() const { return flags_->isReady.load(); }
    bool check() const { return flags_->check.load(); }
    FetchStatus result() const { return flags_->result.load(); }
    DependencyStatus dependencyStatus() const { return flags_->dependencyStatus.load(); }

    // ---- analytics (delayed: 1 s, then up to 4 s more while the service is not ready) ----
    void LogEvent(const std::string& eventName);
    void LogParam(const std::string& eventName, std::vector<AnalyticsParam> parameters);
    /// eventName + GetLevel(number).
    void LogEvent(const std::string& eventName, int number);
    /// LogEvent on the instance, or nothing while there is none.
    static void LogIfMade(const std::string& eventName);
    void LogParam(const std::string& eventName, int number, AnalyticsParam parameter);
    /// "LEVEL_0_005".
    void LogLevel(int level, int mode);
    /// "Level_005", and "VER_<version>_Level_005" when "NewUserVersion" is the running version.
    void LogLevel(int level);
    void CheckLogAdRewardUser();
    void CheckLogAdInterUser();
    // ---- analytics sent at once ----
    void LogLevelStart(int level, GameMode mode);
    void LogLevelEnd(int level, GameMode mode);
    /// Sent even when isActive is false.
    void LogAdRevenueLevel(int level, GameMode mode, const std::string& adUnit, float adValue, const std::string& currency);
    /// "ad_impression"; nothing without a record, when inactive, or with the test switch on.
    void OnPaidEvent(const AdImpression* impression);
    /// Adds `revenueUsd` to "TroasCache"; at 0.01 or more sends "Daily_Ads_Revenue" and clears it.
    void SettleRevenueCache(double revenueUsd);

    /// "000", "007", "042", "100", "1000".
    static std::string GetLevel(int level);
    /// "Best_007": the prefix and the level with at least three digits (the "#000" form).
    static std::string WithLevel(const std::string& prefix, int level);

protected:
    void Awake() override;
    void Start() override;

private:
    /// Written once each by the services' worker threads; read by the per-frame polls. Shared so
    /// a completion that comes after the front is gone writes into memory that still lives.
    struct Flags {
        std::atomic<bool> isReady{false};
        std::atomic<bool> check{false};
        std::atomic<FetchStatus> result{FetchStatus::Pending};
        std::atomic<DependencyStatus> dependencyStatus{DependencyStatus::UnavailableOther};
    };
    static void DependencyReady(const std::shared_ptr<Flags>& flags, DependencyStatus status);
    static void FetchCompleted(const std::shared_ptr<Flags>& flags, FetchStatus status);
    Sequence WaitForFetch();
    Sequence DoWaitForFetchDone();
    /// Keys 1 to 14 into the store; throws on the errors that end the block.
    void MirrorValues();
    Sequence SendDelayedIE(std::string eventName, std::vector<AnalyticsParam> parameters, bool withParams);
    void Send(const std::string& eventName, const std::vector<AnalyticsParam>& parameters);

    std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
};

}  // namespace rungle
