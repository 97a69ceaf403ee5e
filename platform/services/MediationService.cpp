/*
 * Simulates ad loading and showing as a small state machine driven by Tick. Load starts a timer in
 * the unit's slot, Tick ends it by drawing a fill or a no-fill, and Show turns a filled slot into
 * an impression. One full-screen unit at a time is held in presenting_ and leaves through Finish,
 * whether closed, completed or finished by itself; the banner is tracked apart from it. Initialize
 * has to succeed before Load does anything.
 */
#include "platform/services/MediationService.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/ServiceSettings.h"

namespace rungle {
namespace {

std::unique_ptr<MediationService>& CurrentMediation() {
    static std::unique_ptr<MediationService> service;
    return service;
}

const bool kMediationServiceResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { CurrentMediation().reset(); });
    return true;
}();

}  // namespace

const char* AdUnitName(AdUnit unit) {
    switch (unit) {
        case AdUnit::Interstitial: return "interstitial";
        case AdUnit::Rewarded: return "rewarded_video";
        case AdUnit::Banner: return "banner";
    }
    return "";
}

MediationService::Settings MediationService::SettingsFromScene() {
    Settings s;
    s.appKey = ServiceSettings::Text("adsAppKey", "RUNGLE_ADS_APP_KEY");
    s.loadDelaySec = ServiceSettings::Number("adsLoadDelaySec", "RUNGLE_ADS_LOAD_DELAY", 1);
    s.fillRate = ServiceSettings::Number("adsFillRate", "RUNGLE_ADS_FILL_RATE", 1);
    s.revenueUsd = ServiceSettings::Number("adsRevenueUsd", "RUNGLE_ADS_REVENUE", 0.004);
    s.countdownSec = ServiceSettings::Number("adsCountdownSec", "RUNGLE_ADS_COUNTDOWN", 5);
    s.autoFinishSec = ServiceSettings::Number("adsAutoFinishSec", "RUNGLE_ADS_AUTO_FINISH", 0);
    return s;
}

MediationService& MediationService::Get() {
    if (!CurrentMediation()) CurrentMediation() = std::make_unique<MediationService>(SettingsFromScene());
    return *CurrentMediation();
}

MediationService* MediationService::GetIfMade() { return CurrentMediation().get(); }

// The new object starts without listener, loads or initialisation, so SetListener and Initialize
// must be called again. References from an earlier Get() dangle afterwards.
void MediationService::Configure(const Settings& settings) { CurrentMediation() = std::make_unique<MediationService>(settings); }

MediationService::MediationService(Settings settings) : settings_(std::move(settings)) {}

void MediationService::SetConsent(bool consent) { Log::Info(consent ? "mediation: user consents" : "mediation: user does not consent"); }

void MediationService::SetDoNotSell(const std::string& flag) { Log::Info("mediation: do-not-sell = " + flag); }

bool MediationService::Initialize() {
    if (settings_.appKey.empty()) {
        Log::Error("mediation: no app key configured (setting adsAppKey); advertisements stay off");
        return false;
    }
    initialized_ = true;
    Log::Info("mediation: initialised for rewarded, interstitial and banner units");
    return true;
}

void MediationService::Load(AdUnit unit) {
    Slot& s = slot(unit);
    // A repeated call during a load does not restart its delay.
    if (!initialized_ || s.loaded || s.loadingSec >= 0) return;
    // Zero already counts as loading, since only a negative value is idle; even without a delay
    // the result waits for the next Tick.
    s.loadingSec = std::max(0.0, settings_.loadDelaySec);
}

bool MediationService::IsReady(AdUnit unit) const { return slot(unit).loaded; }

bool MediationService::Show(AdUnit unit) {
    Slot& s = slot(unit);
    if (!s.loaded) return false;
    if (unit == AdUnit::Banner) {
        // The banner keeps its loaded slot, so it can be hidden and shown again without a new
        // Load, and each Show pays another impression. It may also appear while a full-screen unit
        // is up.
        bannerVisible_ = true;
        Impression(unit);
        return true;
    }
    // Checked before the slot is emptied, so a refused unit stays loaded for a later Show.
    if (presenting_) return false;
    s.loaded = false;
    presenting_ = unit;
    remainingSec_ = settings_.countdownSec;
    shownSec_ = 0;
    rewardEarned_ = false;
    if (listener_) {
        listener_->OnAdOpened(unit);
        if (unit == AdUnit::Rewarded) listener_->OnRewardedAvailabilityChanged(false);
    }
    Impression(unit);
    return true;
}

void MediationService::HideBanner() { bannerVisible_ = false; }

void MediationService::Impression(AdUnit unit) {
    AdImpression i{AdUnitName(unit), "LocalNetwork", unit == AdUnit::Banner ? "Banner" : "FullScreen",
                   std::string(AdUnitName(unit)) + "_local", settings_.revenueUsd};
    if (listener_) listener_->OnPaidImpression(i);
}

void MediationService::Close() { Finish(false); }

void MediationService::Complete() { Finish(true); }

void MediationService::Finish(bool runToEnd) {
    if (!presenting_) return;
    const AdUnit unit = *presenting_;
    if (runToEnd) remainingSec_ = 0;
    // The countdown decides, not the button: with 5 s, closing after 3 leaves 2 and earns nothing,
    // while closing after 6 finds 0 and earns the reward.
    const bool earned = unit == AdUnit::Rewarded && remainingSec_ <= 0;
    // Cleared before the callbacks, so a listener can already show another loaded unit from them.
    // The reward is reported ahead of the close.
    presenting_.reset();
    if (!listener_) return;
    if (earned) listener_->OnAdRewarded();
    listener_->OnAdClosed(unit);
}

bool MediationService::Tick(double realDtSec) {
    bool delivered = false;
    for (int u = 0; u < 3; ++u) {
        Slot& s = slots_[u];
        if (s.loadingSec < 0) continue;
        s.loadingSec -= realDtSec;
        if (s.loadingSec > 0) continue;
        // Back to idle before the listener is called, so OnAdLoadFailed can start the next Load at
        // once.
        s.loadingSec = -1;
        delivered = true;
        // The draw lies in [0, 1), so a rate of 1 fills every load and a rate of 0 none.
        const bool filled = std::uniform_real_distribution<double>(0, 1)(fill_) < settings_.fillRate;
        const bool changed = filled != s.loaded;
        s.loaded = filled;
        if (!listener_) continue;
        if (filled) listener_->OnAdLoaded(AdUnit(u));
        else listener_->OnAdLoadFailed(AdUnit(u));
        // Only a real change is reported: the rules take any report as "an adapter has one", so
        // a no-fill on an empty slot must stay silent or a request would wait for nothing.
        if (AdUnit(u) == AdUnit::Rewarded && changed) listener_->OnRewardedAvailabilityChanged(filled);
    }
    if (presenting_) {
        remainingSec_ = std::max(0.0, remainingSec_ - realDtSec);
        shownSec_ += realDtSec;
        // Complete() zeroes the countdown, so with autoFinishSec 2 and a countdown of 5 a rewarded
        // unit still earns its reward at 2 s.
        if (settings_.autoFinishSec > 0 && shownSec_ >= settings_.autoFinishSec) {
            Complete();
            delivered = true;
        }
    }
    return delivered;
}

double MediationService::NextEventInSec() const {
    double next = -1;
    auto sooner = [&next](double sec) {
        // Clamped so that an overdue event gives 0 and is not mistaken for the -1 of "nothing". A
        // load with 0.4 s left and a unit shown 2.8 s of 3 give about 0.2.
        if (next < 0 || sec < next) next = std::max(0.0, sec);
    };
    for (const Slot& s : slots_)
        if (s.loadingSec >= 0) sooner(s.loadingSec);
    if (presenting_ && settings_.autoFinishSec > 0) sooner(settings_.autoFinishSec - shownSec_);
    return next;
}

bool MediationService::DriverCommand(const std::string& action) {
    // A driver command must not create the service as Get() would.
    MediationService* s = GetIfMade();
    if (!s || !s->presenting_) return false;
    if (action == "complete") s->Complete();
    else if (action == "close") s->Close();
    else return false;
    return true;
}

}  // namespace rungle
