#pragma once
// MasterControl: the app's services front. It lives in the loading scene's tree for the whole
// run, starts the services in a fixed order (count the app start, remote configuration,
// advertising) and is the one entry point that screens call for advertisements. The connectivity
// and network-time side lives in Connectivity, to which this front forwards.
// Knows nothing of screens.
#include <functional>
#include <string>

#include "platform/Signal.h"
#include "platform/Component.h"

namespace rungle {

class FireBaseManager;
class MasterAdsController;

class MasterControl : public ComponentOf<MasterControl> {
public:
    /// The one services front; a second destroys its own object.
    static inline MasterControl* Instance = nullptr;

    MasterAdsController* adsController = nullptr;  ///< found among the children
    FireBaseManager* firebaseManager = nullptr;    ///< found among the children
    bool isInit = false;
    bool initAds = false;
    /// The pending rewarded request's callback; a new request replaces it.
    std::function<void(bool)> rewardCallBack;
    /// Test switch: rewarded requests succeed at once without an advertisement.
    bool turnOffAdsForTest = false;
    /// Attribution tokens (scene settings; never logged).
    std::string interstitialRevenueToken, rewardedRevenueToken;
    /// Seconds after creation before Init().
    static constexpr float INIT_DELAY_SEC = 0.5f;

    void ShowRewardedAd(std::function<void(bool)> callback);
    /// A rewarded request would show an advertisement now (one is loaded and none is on screen),
    /// or pays at once under a test switch. Screens offer a reward only while this holds.
    bool IsRewardedReady() const;
    void OnRewardedAd();
    void OnFail();
    bool ShowInterstitialAd(bool onlyCheckTime);
    void ShowBanner();
    void ShowBannerImediately();
    void HideBanner();
    void Init();
    void InitAds();
    void OpenURL(const std::string& link);
    void ToStore() {}
    void CheckOpenAdsControl();
    void TurnOpenAdOn();

    /// The best-host search and the internet check live in Connectivity; these forward to it.
    void StartBestHostSearch();
    void CheckInternet();

protected:
    void Awake() override;
    void Describe(nlohmann::json& out) const override;

private:
    Sequence InitAfterIE();
    Connection lowMemory_;
};

}  // namespace rungle
