#pragma once
// IAdsController: what the advertising rules ask of one advertising adapter. Knows nothing of the
// rules themselves.
#include <functional>
#include <string>

namespace rungle {

class MasterAdsController;

class IAdsController {
public:
    virtual ~IAdsController() = default;
    /// `onInitialised` runs once the adapter and its service are ready.
    virtual void Init(MasterAdsController* ctr, std::function<void()> onInitialised) = 0;
    virtual void LoadBanner() = 0;
    virtual bool ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool ShowInterstitial() = 0;
    virtual void LoadInterstitialEvents() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual bool ShowRewardedVideo() = 0;
    virtual void OnRewarded() = 0;
    virtual void LoadNativeAd() = 0;
    virtual void ShowNativeAd() = 0;
    virtual void HideNativeAd() = 0;
    virtual void LoadOpenAd() = 0;
    virtual void ShowOpenAd() = 0;
    virtual bool IsOpenAdAvailable() = 0;
    virtual void SetNext(IAdsController* next) = 0;
    /// The text form, matched by SetOnTop(adNetworkName).
    virtual std::string ToString() const = 0;
};

}  // namespace rungle
