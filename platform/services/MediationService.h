#pragma once
// MediationService: the advertising mediation service on this machine. It "loads" interstitial,
// rewarded and banner units after a configurable delay with a configurable fill rate, presents a
// full-screen unit for a countdown (the game draws it), earns the reward only when the countdown
// completes, and reports a paid impression with a configured test revenue for every unit shown.
// It runs on real time, ticked by its adapter once a frame on the main thread, and delivers its
// events to one listener from that tick. Knows nothing of the game's rules or of drawing.
//
// Settings (scene value, then environment; see docs/services.md):
//   adsAppKey / RUNGLE_ADS_APP_KEY           required to initialise; never logged
//   adsLoadDelaySec / RUNGLE_ADS_LOAD_DELAY  seconds a load takes, default 1
//   adsFillRate / RUNGLE_ADS_FILL_RATE       share of loads that fill, 0..1, default 1
//   adsRevenueUsd / RUNGLE_ADS_REVENUE       revenue of one impression, default 0.004
//   adsCountdownSec / RUNGLE_ADS_COUNTDOWN   length of a full-screen unit, default 5
//   adsAutoFinishSec / RUNGLE_ADS_AUTO_FINISH  real seconds after which a shown unit completes by
//                                            itself (0: only the close button or a driver command)
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace rungle {

enum class AdUnit { Interstitial, Rewarded, Banner };
/// "interstitial", "rewarded_video", "banner": the unit names the analytics reports use.
const char* AdUnitName(AdUnit unit);

struct AdImpression {
    std::string adUnit;        ///< "interstitial", "rewarded_video", "banner"
    std::string adNetwork;     ///< the network that filled
    std::string placement;
    std::string instanceName;
    double revenueUsd = 0;
};

/// What the service tells its adapter. Every call comes from Tick() on the main thread.
struct MediationListener {
    virtual ~MediationListener() = default;
    virtual void OnAdLoaded(AdUnit unit) = 0;
    virtual void OnAdLoadFailed(AdUnit unit) = 0;
    virtual void OnAdOpened(AdUnit unit) = 0;
    virtual void OnAdClosed(AdUnit unit) = 0;
    virtual void OnAdRewarded() = 0;
    virtual void OnRewardedAvailabilityChanged(bool available) = 0;
    virtual void OnPaidImpression(const AdImpression& impression) = 0;
};

class MediationService {
public:
    struct Settings {
        std::string appKey;
        double loadDelaySec = 1;
        double fillRate = 1;
        double revenueUsd = 0.004;
        double countdownSec = 5;
        double autoFinishSec = 0;
    };
    static Settings SettingsFromScene();
    /// The service of this run, made on first use; dropped on engine shutdown.
    static MediationService& Get();
    static MediationService* GetIfMade();
    /// Replaces the service of this run (tests).
    static void Configure(const Settings& settings);
    explicit MediationService(Settings settings);

    void SetListener(MediationListener* listener) { listener_ = listener; }
    void SetConsent(bool consent);
    void SetDoNotSell(const std::string& flag);
    /// False (logged) without an app key.
    bool Initialize();
    bool initialized() const { return initialized_; }

    /// Starts a load unless one is loaded or loading.
    void Load(AdUnit unit);
    bool IsReady(AdUnit unit) const;
    /// Opens a loaded full-screen unit, or shows the loaded banner; false when none is loaded or
    /// a full-screen unit is already up.
    bool Show(AdUnit unit);
    void HideBanner();
    bool bannerVisible() const { return bannerVisible_; }

    /// The full-screen unit on screen, if any.
    std::optional<AdUnit> presenting() const { return presenting_; }
    /// Seconds left of the countdown of the unit on screen.
    double remainingSec() const { return remainingSec_; }
    /// The close button: ends the unit; a rewarded one earns nothing before its countdown ends.
    void Close();
    /// Runs the countdown to its end (the reward is earned) and closes.
    void Complete();

    /// Advances loads and the countdown by real seconds and delivers events; true when it
    /// delivered any (the rules that read them may have run this frame already).
    bool Tick(double realDtSec);
    /// Real seconds until Tick next has something to deliver (a load ends, a unit finishes by
    /// itself); -1 when nothing is under way.
    double NextEventInSec() const;

    /// The headless driver's "ad complete" and "ad close": false when no unit is on screen.
    static bool DriverCommand(const std::string& action);

private:
    struct Slot {
        bool loaded = false;
        double loadingSec = -1;  ///< seconds until a running load ends; -1 idle
    };
    Slot& slot(AdUnit u) { return slots_[int(u)]; }
    const Slot& slot(AdUnit u) const { return slots_[int(u)]; }
    void Impression(AdUnit unit);
    void Finish(bool earned);

    Settings settings_;
    MediationListener* listener_ = nullptr;
    Slot slots_[3];
    bool initialized_ = false;
    bool bannerVisible_ = false;
    std::optional<AdUnit> presenting_;
    double remainingSec_ = 0;
    double shownSec_ = 0;
    bool rewardEarned_ = false;
    std::mt19937 fill_{20261223};  ///< fixed seed: the same fills on every run
};

}  // namespace rungle
