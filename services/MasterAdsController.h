#pragma once
// MasterAdsController: the advertising rules. When an interstitial may show (by unlocked level,
// levels started and seconds since the last one), how the banner is retried (after 4, 6, 8, 10,
// 10 ... s), how long a rewarded request waits for an advertisement (0.5 s) and what happens when
// none comes. It drives its adapters through IAdsController and never talks to a service.
// Knows nothing of how an advertisement is shown.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "services/IAdsController.h"

namespace rungle {

class MasterControl;

class MasterAdsController : public ComponentOf<MasterAdsController> {
public:
    MasterControl* masterControl = nullptr;
    /// The adapters in child order; element 0 is the one that loads. Not owned.
    std::vector<IAdsController*> adsControllers;
    IAdsController* currentLoadedBannerCtr = nullptr;
    IAdsController* currentLoadedInterstitialCtr = nullptr;
    IAdsController* currentLoadedRewardCtr = nullptr;
    IAdsController* currentLoadedOpenAdCtr = nullptr;

    /// Seconds, counted down to 0 every frame.
    float interstitialTimer = 0;
    /// Seconds before the next banner attempt: 4, then 6, 8, 10, 10 ...
    float timeDelayBanner = 4;
    float bannerAdWaitTime = 0;
    float rewardedAdWaitTime = 0;
    /// Set by an adapter's initialisation (on the main thread); the next update loads the first units.
    bool isInit = false;
    bool useOpenAds = false;  ///< a scene setting

    /// What the rules are doing about each kind of advertisement; each moves on in Update (the
    /// interstitial's outcome in FixedUpdate).
    enum class BannerState {
        Off,       ///< not wanted, or on screen
        Retrying,  ///< wanted: tried every timeDelayBanner seconds until it shows
    };
    enum class InterstitialState {
        Idle,
        Wanted,  ///< allowed by the rules; shown (or loaded, when none is loaded) at the next update
    };
    enum class InterstitialOutcome {
        None,
        Shown,     ///< the adapter showed one: the time is noted and the event reported
        NotShown,  ///< the adapter could not: the time is noted all the same
    };
    enum class RewardState {
        Idle,
        Waiting,  ///< the player asked; shown when one is loaded, given up after REWARD_WAIT_SEC
    };
    enum class OpenAdState { Off, Pending };
    BannerState banner = BannerState::Off;
    InterstitialState interstitial = InterstitialState::Idle;
    InterstitialOutcome interstitialOutcome = InterstitialOutcome::None;
    RewardState reward = RewardState::Idle;
    OpenAdState openAd = OpenAdState::Off;

    std::string adSetting_level, adSetting_play, adSetting_time_normal;
    std::vector<int> adSetting_level_list, adSetting_play_list1, adSetting_time_list1;
    std::vector<int> adSetting_play_list, adSetting_time_normal_list;
    /// Seconds added to the tier's time after a rewarded advertisement: TIME_REWARD_UNLOADED_SEC
    /// until the rules are loaded, then the store's value (TIME_REWARD_DEFAULT_SEC when absent).
    static constexpr int TIME_REWARD_UNLOADED_SEC = 30;
    static constexpr int TIME_REWARD_DEFAULT_SEC = 15;
    int adSetting_time_reward = TIME_REWARD_UNLOADED_SEC;
    bool isReward = false;

    /// Consent to personalised advertising; true until the services front reads "userConsent".
    static inline bool userConsent = true;
    /// Levels started since the last interstitial outcome; raised by the level flow.
    static inline int countGame = 0;

    static constexpr const char* TIME_TO_SHOW_ADS = "TimeToShowAds";
    static constexpr const char* NOT_AVAILABLE = "Ads not available\nTry again later";
    static constexpr float REWARD_WAIT_SEC = 0.5f;

    void Init();
    /// Reads and parses the rule lists; throws std::invalid_argument on a malformed element.
    void LoadRule();
    void ShowRewardedVideo();
    void OnRewarded();
    void OnFail();
    bool ShowInterstitial(bool onlyCheckTime);
    void InterstitialCallback(bool showResult);
    bool ShowBanner();
    bool ShowBannerImediately();
    void HideBanner();
    void LoadBanner();
    void LoadInterstitial();
    void LoadRewardedVideo();
    bool IsInterstitialReady();
    void LoadInterstitialEvents();
    bool ShowOpenAds();
    void LoadOpenAds() {}
    void ResetCountGame() { countGame = 0; }
    void SetRewardUser();
    void SetOnTop(const std::string& adNetworkName);
    bool CanPlayInterstitialAd() const { return interstitialTimer <= 0; }
    float GetInterstitialTimer() const { return interstitialTimer; }
    void SetInterstitialTimer(float t);
    /// The interstitial permission; `overwrite` allows at once.
    bool isAllowShowInter(bool overwrite, bool checkTimeOnly);
    /// Called by an adapter once it is initialised.
    void OnInitComnpleted();

    /// "2,15,35" → {2, 15, 35}; throws std::invalid_argument naming the bad element.
    static std::vector<int> ParseList(const std::string& text, const char* key);

protected:
    void Update() override;
    void FixedUpdate() override;
    void Describe(nlohmann::json& out) const override;

private:
    IAdsController* First() const { return adsControllers.empty() ? nullptr : adsControllers[0]; }
    void UpdateBanner();
    void UpdateInterstitial();
    void UpdateReward();
};

}  // namespace rungle
