#pragma once
// MediationAdapter: the game's adapter over the advertising mediation service. It starts the
// service step by step, passes consent, reports loaded advertisements to the rules, covers the
// game (time scale 0, sound muted) while a full-screen advertisement is up, draws it with AdOverlay
// and the banner with AdBanner, turns the service's reward into the rules' OnRewarded on the next
// frame, and forwards paid impressions to analytics and attribution. Knows nothing of when an
// advertisement is allowed.
#include <deque>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/services/MediationService.h"
#include "services/IAdsController.h"

namespace rungle {

class GameObject;

class MediationAdapter : public ComponentOf<MediationAdapter>, public IAdsController, public MediationListener {
public:
    /// The adapter singleton; a second adapter destroys its own object.
    static inline MediationAdapter* Instance = nullptr;

    /// A scene setting: initialise the service at all.
    bool isActive = true;
    bool isInitialised = false;
    bool bannerLoaded = false;

    // IAdsController
    void Init(MasterAdsController* ctr, std::function<void()> onInitialised) override;
    void LoadBanner() override;
    bool ShowBanner() override;
    void HideBanner() override;
    void LoadInterstitial() override;
    bool ShowInterstitial() override;
    void LoadInterstitialEvents() override {}
    bool IsInterstitialReady() override;
    void LoadRewardedVideo() override;
    bool ShowRewardedVideo() override;
    void OnRewarded() override;
    void LoadNativeAd() override {}
    void ShowNativeAd() override {}
    void HideNativeAd() override {}
    void LoadOpenAd() override {}
    void ShowOpenAd() override {}
    bool IsOpenAdAvailable() override { return false; }
    void SetNext(IAdsController* n) override { next = n; }
    std::string ToString() const override { return "MediationAdapter(LocalMediation)"; }

    // MediationListener
    void OnAdLoaded(AdUnit unit) override;
    void OnAdLoadFailed(AdUnit unit) override;
    void OnAdOpened(AdUnit unit) override;
    void OnAdClosed(AdUnit unit) override;
    void OnAdRewarded() override { rewardPending = true; }
    void OnRewardedAvailabilityChanged(bool available) override;
    void OnPaidImpression(const AdImpression& impression) override;

    IAdsController* next = nullptr;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;

private:
    Sequence InitIE(std::function<void()> onInitialised);
    Sequence ReloadAfterIE(float delaySec, AdUnit unit);
    void Cover(bool covered);
    void PassConsent();
    void HandleImpression(const AdImpression& impression);
    void SyncOverlays();

    MasterAdsController* ctr_ = nullptr;
    bool rewardPending = false;
    bool covered_ = false;
    double lastRevenueUsd_ = 0;
    std::deque<AdImpression> impressions_;
    /// The drawn advertisement and banner while they are up; kept, not looked up each frame.
    ObjectRef overlay_;
    ObjectRef banner_;
};

}  // namespace rungle
