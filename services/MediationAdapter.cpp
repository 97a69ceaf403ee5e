#include "services/MediationAdapter.h"

#include <nlohmann/json.hpp>

#include "flow/GameController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/services/AnalyticsService.h"
#include "presentation/SoundManager.h"
#include "screens/AdOverlay.h"
#include "services/Connectivity.h"
#include "services/FireBaseManager.h"
#include "services/MasterAdsController.h"
#include "services/MasterControl.h"

namespace rungle {
namespace {

// Gives the overlays a host even when no scene is active.
Scene& TopScene() {
    Engine& e = Engine::Current();
    return e.activeScene() ? *e.activeScene() : e.persistentScene();
}

/// The object while it is still in a live scene and not on its way out; it goes with its scene.
GameObject* LiveObject(const ObjectRef& ref) {
    GameObject* o = ref.Get();
    return o && !o->isDestroyed() && o->scene() && o->scene()->isLive() ? o : nullptr;
}

}  // namespace

void MediationAdapter::Awake() {
    if (Instance && Instance != this) {
        GameObject::Destroy(gameObject());
        return;
    }
    RegisterInstance(Instance, this);
}

void MediationAdapter::OnDestroy() {
    if (Instance != this) return;
    // The service must not keep a pointer to a destroyed listener. GetIfMade avoids creating the
    // service during teardown.
    if (auto* s = MediationService::GetIfMade()) s->SetListener(nullptr);
    // Time scale and sound outlive this object, so destroying it under an open advertisement would
    // otherwise leave the game frozen and muted.
    if (covered_) Cover(false);
}

void MediationAdapter::Init(MasterAdsController* ctr, std::function<void()> onInitialised) {
    ctr_ = ctr;
    StartCoroutine(InitIE(std::move(onInitialised)));
}

Sequence MediationAdapter::InitIE(std::function<void()> onInitialised) {
    MediationService& service = MediationService::Get();
    Log::Info("mediation: client callbacks and integration self-test on");
    co_await WaitSeconds(1);
    service.SetListener(this);  // banner, interstitial, rewarded and paid-impression handlers
    co_await WaitSeconds(0.5f);
    co_await WaitSeconds(0.5f);
    co_await WaitSeconds(0.5f);
    co_await WaitSeconds(1);
    PassConsent();
    co_await WaitSeconds(1);
    if (!isActive) co_return;
    if (!service.Initialize()) co_return;
    co_await WaitSeconds(1);
    if (onInitialised) onInitialised();
    isInitialised = true;
    // Passes 0 unless an impression has already been handled.
    if (FireBaseManager::Instance) FireBaseManager::Instance->SettleRevenueCache(lastRevenueUsd_);
}

// Has three outcomes: consent given, consent refused when "DidGDPR" is 1, and otherwise nothing is
// passed, which leaves the service's own setting untouched.
void MediationAdapter::PassConsent() {
    MediationService& service = MediationService::Get();
    if (MasterAdsController::userConsent) {
        service.SetConsent(true);
        service.SetDoNotSell("false");
    } else if (Prefs::GetInt("DidGDPR", 0) == 1) {
        service.SetConsent(false);
        service.SetDoNotSell("true");
    }
}

void MediationAdapter::LoadBanner() {
    // isReachable() returns a callable, and the second pair of parentheses runs the check.
    if (!Connectivity::isReachable()()) {
        Log::Info("Error. Check internet connection!");
        return;
    }
    MediationService::Get().Load(AdUnit::Banner);
}

// False means no banner was shown this time. When none is loaded the call starts a load, so a
// later retry can succeed once OnAdLoaded has set bannerLoaded.
bool MediationAdapter::ShowBanner() {
    if (!Connectivity::isReachable()() || !isInitialised) return false;
    if (!bannerLoaded) {
        MediationService::Get().Load(AdUnit::Banner);
        return false;
    }
    return MediationService::Get().Show(AdUnit::Banner);
}

// bannerLoaded stays set, so the next ShowBanner goes straight to Show without another load.
void MediationAdapter::HideBanner() { MediationService::Get().HideBanner(); }

void MediationAdapter::LoadInterstitial() {
    if (!Connectivity::isReachable()()) {
        Log::Info("Error. Check internet connection!");
        return;
    }
    MediationService::Get().Load(AdUnit::Interstitial);
}

// A failed show is reported twice, through InterstitialCallback(false) and the return value. A
// successful one reports true later, from OnAdOpened and OnAdClosed.
bool MediationAdapter::ShowInterstitial() {
    if (!MediationService::Get().Show(AdUnit::Interstitial)) {
        if (ctr_) ctr_->InterstitialCallback(false);
        return false;
    }
    return true;
}

bool MediationAdapter::IsInterstitialReady() { return MediationService::Get().IsReady(AdUnit::Interstitial); }

void MediationAdapter::LoadRewardedVideo() { MediationService::Get().Load(AdUnit::Rewarded); }

// Unlike ShowInterstitial, failure is told only by the return value, so the caller must act on it.
bool MediationAdapter::ShowRewardedVideo() {
    if (!Connectivity::isReachable()() || !MediationService::Get().IsReady(AdUnit::Rewarded)) {
        Log::Info("mediation: no rewarded advertisement to show");
        return false;
    }
    if (!MediationService::Get().Show(AdUnit::Rewarded)) {
        Log::Info("mediation: showing the rewarded advertisement failed");
        return false;
    }
    return true;
}

void MediationAdapter::OnRewarded() {
    if (ctr_) ctr_->OnRewarded();
}

// Rewarded units are not recorded here; they reach the rules through
// OnRewardedAvailabilityChanged.
void MediationAdapter::OnAdLoaded(AdUnit unit) {
    if (!ctr_) return;
    if (unit == AdUnit::Interstitial) ctr_->currentLoadedInterstitialCtr = this;
    if (unit == AdUnit::Banner) {
        ctr_->currentLoadedBannerCtr = this;
        bannerLoaded = true;
    }
}

void MediationAdapter::OnAdLoadFailed(AdUnit unit) {
    Log::Info(std::string("mediation: no fill for ") + AdUnitName(unit));
    // A failed interstitial load counts as a failed outcome for the rules, even if no show was
    // requested. Other units are only logged.
    if (unit == AdUnit::Interstitial && ctr_) ctr_->InterstitialCallback(false);
}

void MediationAdapter::OnRewardedAvailabilityChanged(bool available) {
    (void)available;  // the rules learn of the change whatever its value
    // A set pointer therefore means that this adapter has reported, not that a rewarded
    // advertisement is ready.
    if (ctr_) ctr_->currentLoadedRewardCtr = this;
}

void MediationAdapter::OnAdOpened(AdUnit unit) {
    Cover(true);
    if (unit == AdUnit::Interstitial && ctr_) ctr_->InterstitialCallback(true);
}

void MediationAdapter::OnAdClosed(AdUnit unit) {
    Cover(false);
    if (unit == AdUnit::Interstitial) {
        // The second true for the same interstitial, after the one from OnAdOpened, so the rules'
        // callback has to accept repeats.
        if (ctr_) ctr_->InterstitialCallback(true);
        StartCoroutine(ReloadAfterIE(2, unit));
    } else {
        StartCoroutine(ReloadAfterIE(1, unit));
    }
}

Sequence MediationAdapter::ReloadAfterIE(float delaySec, AdUnit unit) {
    co_await WaitSeconds(delaySec);
    if (!ctr_) co_return;
    // The interstitial reload goes through the rules, while the rewarded one goes directly to the
    // service.
    if (unit == AdUnit::Interstitial) ctr_->LoadInterstitial();
    else MediationService::Get().Load(AdUnit::Rewarded);
}

// covered_ lets OnDestroy know whether there is a cover to undo. Uncovering sets the scale to 1,
// whatever it was before.
void MediationAdapter::Cover(bool covered) {
    covered_ = covered;
    Time::SetTimeScale(covered ? 0.0f : 1.0f);
    if (SoundManager::Instance) SoundManager::Instance->SetMusicAndSoundAds(!covered);
}

void MediationAdapter::OnPaidImpression(const AdImpression& impression) { impressions_.push_back(impression); }

void MediationAdapter::Update() {
    if (auto* s = MediationService::GetIfMade()) {
        // A load that ended or a unit that finished is read by the ads rules in their Update,
        // which may come before this one: one more frame for them; and the service's next event.
        if (s->Tick(Time::unscaledDeltaTime())) Engine::Current().RequestFrame(FrameWait::Now());
        if (const double next = s->NextEventInSec(); next >= 0) Engine::Current().RequestFrame(FrameWait::In(next));
    }
    if (rewardPending) {
        rewardPending = false;
        OnRewarded();
    }
    if (!impressions_.empty()) {
        AdImpression impression = std::move(impressions_.front());
        impressions_.pop_front();
        HandleImpression(impression);
    }
    SyncOverlays();
}

void MediationAdapter::HandleImpression(const AdImpression& impression) {
    FireBaseManager* fb = FireBaseManager::Instance;
    AnalyticsService& analytics = AnalyticsService::Get();
    lastRevenueUsd_ = impression.revenueUsd;
    // An inactive FireBaseManager skips only this event and the cache settlement; the reports
    // further down do not test isActive.
    if (fb && fb->isActive) {
        analytics.LogEvent("paid_ad_impression", {{"ad_platform", std::string(FireBaseManager::MEDIATION_NAME)},
                                                  {"ad_source", impression.adNetwork},
                                                  {"ad_unit_name", impression.adUnit},
                                                  {"ad_format", impression.instanceName},
                                                  {"currency", std::string("USD")},
                                                  {"value", impression.revenueUsd}});
        fb->SettleRevenueCache(impression.revenueUsd);
    }
    const MasterControl* mc = MasterControl::Instance;
    if (impression.adUnit != "banner" && mc) {
        // The last branch is a temporary, so the whole expression yields a temporary string, which
        // the const reference keeps alive to the end of the block. Other unit names give an empty
        // token and send no attribution event.
        const std::string& token = impression.adUnit == "interstitial"     ? mc->interstitialRevenueToken
                                   : impression.adUnit == "rewarded_video" ? mc->rewardedRevenueToken
                                                                           : std::string();
        if (!token.empty()) {
            analytics.TrackAttributionEvent(token, impression.revenueUsd, "USD");
            Log::Info("attribution: revenue event for " + impression.adUnit);  // the token stays out of the log
        }
    }
    if (fb) fb->OnPaidEvent(&impression);
    analytics.TrackAdRevenue(AnalyticsService::SOURCE_MEDIATION, impression.revenueUsd, "USD");
    const GameController* flow = GameController::Instance;
    // A currentLevel of -1 is excluded, while level 0 is still reported.
    if (fb && flow && flow->currentLevel != -1)
        fb->LogAdRevenueLevel(flow->currentLevel, flow->currentMode, impression.adUnit, float(impression.revenueUsd), "USD");
}

void MediationAdapter::SyncOverlays() {
    const MediationService* s = MediationService::GetIfMade();
    // Null once the overlay's scene has gone, so if a scene changes during an advertisement the
    // next lines build a new overlay in the current top scene.
    GameObject* overlay = LiveObject(overlay_);
    const bool full = s && s->presenting();
    if (full && !overlay) overlay_ = AdOverlay::Build(TopScene(), *s->presenting() == AdUnit::Rewarded).Ref();
    // LiveObject filters out objects already being destroyed, so a closing overlay is not
    // destroyed a second time.
    if (!full && overlay) GameObject::Destroy(*overlay);
    GameObject* banner = LiveObject(banner_);
    const bool strip = s && s->bannerVisible();
    if (strip && !banner) banner_ = AdBanner::Build(TopScene()).Ref();
    if (!strip && banner) GameObject::Destroy(*banner);
}

void MediationAdapter::Describe(nlohmann::json& out) const {
    out["initialised"] = isInitialised;
    out["covered"] = covered_;
}

}  // namespace rungle
