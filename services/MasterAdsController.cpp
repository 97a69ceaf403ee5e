/*
 * Decides when advertisements may show and passes the work to a chain of adapters. Init collects
 * and links the adapters and loads the rules; an adapter's completion call raises isInit, and the
 * next Update starts the first loads. Requests mostly just set a state, which Update then carries
 * out through the currentLoaded...Ctr pointers; loads go to the first adapter. Interstitial
 * results come back through InterstitialCallback and are booked in FixedUpdate, which restarts the
 * time and level counts that isAllowShowInter reads.
 */
#include "services/MasterAdsController.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "data/PrefInfo.h"
#include "data/PrefKeys.h"
#include "flow/GameLoader.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/services/WallClock.h"
#include "screens/MessageUI.h"
#include "services/Connectivity.h"
#include "services/FireBaseManager.h"
#include "services/MasterControl.h"
#include "services/MediationAdapter.h"

namespace rungle {
namespace {

// Registers the reset during static initialisation. The two statics belong to the process, not to
// a component, so without it their values would carry over into an engine started later in the
// same process.
const bool kMasterAdsControllerResetOnShutdown = [] {
    Engine::OnShutdown().Add([] {
        MasterAdsController::userConsent = true;
        MasterAdsController::countGame = 0;
    });
    return true;
}();

void WriteNow() { Prefs::SetString(MasterAdsController::TIME_TO_SHOW_ADS, WallClock::Format(WallClock::NowSec())); }

}  // namespace

// Splits at commas and accepts blanks around a number, so "2, 15" gives {2, 15}. An empty item, as
// in "2,,15" or an empty text, trailing characters as in "15x", and a value too large for int all
// end in the same exception, so callers need to handle one type.
std::vector<int> MasterAdsController::ParseList(const std::string& text, const char* key) {
    std::vector<int> out;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t used = 0;
        int value = 0;
        try {
            value = std::stoi(item, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // std::stoi stops quietly at the first character that is no digit; `used` shows where, and
        // anything but blanks after it is refused.
        if (used == 0 || item.find_first_not_of(" \t", used) != std::string::npos)
            throw std::invalid_argument(std::string("ads: \"") + key + "\" has an element that is no number: \"" + item + "\"");
        out.push_back(value);
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

void MasterAdsController::Init() {
    timeDelayBanner = 4;
    Prefs::DeleteKey(TIME_TO_SHOW_ADS);
    // Starting the app counts as if an interstitial had just been shown: with the default rules
    // the time condition is first met 90 seconds later.
    WriteNow();
    Log::Info("INIT ADS CONTROLLER");
    adsControllers.clear();
    for (auto& child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        auto* adapter = child->GetComponent<MediationAdapter>();
        if (!adapter) continue;
        // Links the previous adapter to this one, so the chain follows child order. Inactive
        // children and those without an adapter leave no gap.
        if (!adsControllers.empty()) adsControllers.back()->SetNext(adapter);
        adsControllers.push_back(adapter);
    }
    // A second loop, so that the list and the chain are complete before an adapter starts and can
    // call back.
    for (IAdsController* a : adsControllers) a->Init(this, [this] { OnInitComnpleted(); });
    try {
        LoadRule();
    } catch (const std::exception& ex) {
        // A malformed rule does not stop the start. Lists parsed before the bad one are kept, the
        // later ones stay as they were, and adSetting_time_reward keeps its earlier value because
        // it is read last.
        Log::Error(ex.what());
    }
}

void MasterAdsController::LoadRule() {
    adSetting_level = Prefs::GetString(PrefKeys::AD_SETTING_LEVEL, "2,15,35,60,100");
    adSetting_play = Prefs::GetString(PrefKeys::AD_SETTING_PLAY, "1,1,1,1,1");
    adSetting_time_normal = Prefs::GetString(PrefKeys::AD_SETTING_TIME_NORMAL, "90,90,90,90,90");
    Log::Info("ADADAD:" + adSetting_level);
    adSetting_level_list = ParseList(adSetting_level, PrefKeys::AD_SETTING_LEVEL);
    adSetting_play_list1 = ParseList(adSetting_play, PrefKeys::AD_SETTING_PLAY);
    adSetting_time_list1 = ParseList(adSetting_time_normal, PrefKeys::AD_SETTING_TIME_NORMAL);
    adSetting_time_reward = Prefs::GetInt(PrefKeys::AD_SETTING_TIME_REWARD, TIME_REWARD_DEFAULT_SEC);
}

void MasterAdsController::OnInitComnpleted() {
    isInit = true;
    // Called from the adapter's sequence, after this frame's Update: the next frame loads.
    Engine::Current().RequestFrame(FrameWait::Now());
    // Both switches must be on: the remote one and the local one that MasterControl::TurnOpenAdOn
    // stores. They are read at this moment, so a later change has no effect until an adapter
    // reports again.
    if (Prefs::GetInt(PrefKeys::OPEN_AD_REMOTE_NEW, 0) != 0 && Prefs::GetInt(PrefKeys::OPEN_AD, 0) != 0)
        openAd = useOpenAds ? OpenAdState::Pending : OpenAdState::Off;
}

// Picks a tier by unlocked level, then allows on enough levels started or enough seconds passed.
// With the default lists, level 20 lies between 15 and 35 and gives tier 1: one level started is
// enough, otherwise 90 seconds must have passed. With checkTimeOnly the level count is ignored and
// just the time decides.
bool MasterAdsController::isAllowShowInter(bool overwrite, bool checkTimeOnly) {
    if (overwrite) return true;
    try {
        const int level = PrefInfo::GetTotalUnlockedLevel(GameMode::Rungle);
        auto last = WallClock::Parse(Prefs::GetString(TIME_TO_SHOW_ADS, "1990-01-01 00:00:00"));
        if (!last) throw std::invalid_argument("\"TimeToShowAds\" is no date: " + Prefs::GetString(TIME_TO_SHOW_ADS));
        // Can be negative: SetRewardUser stores a moment in the future, and the device clock can
        // be set back. The time condition then simply fails.
        const double elapsedSec = WallClock::NowSec() - *last;
        Log::Info(Format("<><><><>LEVEL :%d || TIME AD :%.0f", level, elapsedSec));
        const auto& levels = adSetting_level_list;
        if (level < levels.at(0)) return false;
        // Four tiers need four level limits, and a fifth element is not read. The play and time
        // lists need an element for the chosen tier; at() throws when it is absent, and the
        // handler below refuses.
        const int tier = level < levels.at(1) ? 0 : level < levels.at(2) ? 1 : level < levels.at(3) ? 2 : 3;
        adSetting_play_list = adSetting_play_list1;
        adSetting_time_normal_list = adSetting_time_list1;
        // Both seconds come from the remote configuration: summed in 64 bits, so a huge reward
        // spacing holds interstitials back instead of wrapping round to "allowed at once".
        const std::int64_t limitSec =
            std::int64_t(adSetting_time_normal_list.at(tier)) + (isReward ? adSetting_time_reward : 0);
        Log::Info(Format("CHECK TIME : count: %d \ttime: %lld", countGame, static_cast<long long>(limitSec)));
        if (!checkTimeOnly && countGame >= adSetting_play_list.at(tier)) return true;
        return elapsedSec >= double(limitSec);
    } catch (const std::exception& ex) {
        // A rule list too short for the tier, or a stored time that is no date: not allowed.
        Log::Error(std::string("ads: Error: ") + ex.what());
        return false;
    }
}

// True means that the rules allowed it, not that something is on screen. With nothing loaded a
// load is started and no show is queued; otherwise the next Update shows the loaded one.
bool MasterAdsController::ShowInterstitial(bool onlyCheckTime) {
    Log::Info("-------------------------SHOW INTERSTITIAL AD: !!!!--------------------");
    if (!isAllowShowInter(false, onlyCheckTime)) {
        Log::Info("-<<<<<<<<<<<<<<<<<<<<NOT ALLOW SHOW INTERSTITIAL AD: !!!!");
        return false;
    }
    if (!currentLoadedInterstitialCtr) {
        if (IAdsController* a = First()) a->LoadInterstitial();
        return true;
    }
    Prefs::DeleteKey(TIME_TO_SHOW_ADS);
    Log::Info("->>>>>>>>>>>>>>>>>>>>>>>>>>>>ALLOW SHOW INTERSTITIAL AD: !!!!");
    interstitial = InterstitialState::Wanted;
    return true;
}

// The first loads come before the state steps, so the banner wanted here begins its wait in the
// same frame.
void MasterAdsController::Update() {
    if (isInit) {
        Log::Info("ads: adapters ready; loading");
        if (IAdsController* a = First()) {
            a->LoadInterstitial();
            a->LoadRewardedVideo();
        }
        ShowBanner();
        isInit = false;
    }
    Engine::CountDown(interstitialTimer);
    // Stays Pending until loading is done and an open ad was really shown; a false from
    // ShowOpenAds means another try at the next update.
    if (openAd == OpenAdState::Pending && GameLoader::IsLoadingDone() && ShowOpenAds()) openAd = OpenAdState::Off;
    UpdateBanner();
    UpdateInterstitial();
    UpdateReward();
}

// Waits, then tries once and waits again, longer by 2 seconds up to 10. An attempt with nothing
// loaded asks for a load; one made while the game is still loading does nothing but use up its
// turn.
void MasterAdsController::UpdateBanner() {
    if (banner != BannerState::Retrying) return;
    if (bannerAdWaitTime < timeDelayBanner) {
        bannerAdWaitTime += Time::deltaTime();
        // Asks for a frame when the rest of the wait is over; an idle screen might otherwise not
        // update in time.
        Engine::Current().RequestFrame(FrameWait::AfterGameSeconds(timeDelayBanner - bannerAdWaitTime));
        return;
    }
    Log::Info("Check show banner");
    bannerAdWaitTime = 0;
    if (timeDelayBanner < 10) timeDelayBanner += 2;
    if (!currentLoadedBannerCtr) {
        if (IAdsController* a = First()) a->LoadBanner();
    } else if (GameLoader::IsLoadingDone() && currentLoadedBannerCtr->ShowBanner()) {
        banner = BannerState::Off;
    }
}

void MasterAdsController::UpdateInterstitial() {
    if (interstitial != InterstitialState::Wanted) return;
    // Cleared before acting, so one permission leads to one attempt. If the loaded advertisement
    // has gone meanwhile, a new load is requested and nothing is shown later for this request.
    interstitial = InterstitialState::Idle;
    if (!currentLoadedInterstitialCtr) {
        LoadInterstitial();
        return;
    }
    currentLoadedInterstitialCtr->ShowInterstitial();
    currentLoadedInterstitialCtr = nullptr;
}

// A request made before anything is loaded gets a short grace period, in which an adapter can
// still supply a video. After that the player sees a message and the caller gets its failure.
void MasterAdsController::UpdateReward() {
    if (reward != RewardState::Waiting) return;
    if (!currentLoadedRewardCtr) {
        if (rewardedAdWaitTime <= REWARD_WAIT_SEC) {
            rewardedAdWaitTime += Time::deltaTime();
            Engine::Current().RequestFrame(FrameWait::AfterGameSeconds(REWARD_WAIT_SEC - rewardedAdWaitTime));
            return;
        }
        rewardedAdWaitTime = 0;
        // Back to Idle before OnFail: the caller's callback may ask again at once, and a later
        // reset would wipe out that new request.
        reward = RewardState::Idle;
        MessageUI::Show(NOT_AVAILABLE);
        Connectivity::CheckInternet();
        OnFail();
        return;
    }
    reward = RewardState::Idle;
    currentLoadedRewardCtr->ShowRewardedVideo();
    SetRewardUser();
    currentLoadedRewardCtr = nullptr;
}

void MasterAdsController::ShowRewardedVideo() {
    Log::Info("SHOW REWARD MAC");
    reward = RewardState::Waiting;
    if (currentLoadedRewardCtr) {
        SetRewardUser();
    } else {
        if (IAdsController* a = First()) a->LoadRewardedVideo();
        Log::Info("MAC SHOW REWARD FALSE: NO Controller ");
    }
}

void MasterAdsController::SetRewardUser() {
    isReward = true;
    // The stored time lies ahead of now by the reward spacing: with 15 seconds, elapsedSec in
    // isAllowShowInter starts at -15.
    Prefs::SetString(TIME_TO_SHOW_ADS, WallClock::Format(WallClock::NowSec() + adSetting_time_reward));
}

void MasterAdsController::OnRewarded() {
    Log::Info("ON REWARD MAC");
    if (masterControl) masterControl->OnRewardedAd();
    LoadRewardedVideo();
}

void MasterAdsController::OnFail() {
    if (masterControl) masterControl->OnFail();
}

// Just notes the result; the bookkeeping waits for FixedUpdate. Several calls before that step
// merge into one outcome.
void MasterAdsController::InterstitialCallback(bool showResult) {
    Log::Info(std::string("CALL BACK ") + (showResult ? "True" : "False"));
    // A "shown" waiting for the fixed step is not taken back by a later "not shown".
    if (showResult) interstitialOutcome = InterstitialOutcome::Shown;
    else if (interstitialOutcome == InterstitialOutcome::None) interstitialOutcome = InterstitialOutcome::NotShown;
    // From here on the reward spacing is no longer added to the tier's time, whether or not the
    // interstitial was shown.
    isReward = false;
}

void MasterAdsController::FixedUpdate() {
    // Taken and cleared in one step, so an outcome is booked once.
    const InterstitialOutcome outcome = std::exchange(interstitialOutcome, InterstitialOutcome::None);
    if (outcome == InterstitialOutcome::None) return;
    // A failed show also restarts the time and the level count, so the rules hold back the next
    // attempt just as after a real one.
    WriteNow();
    if (outcome == InterstitialOutcome::Shown && FireBaseManager::Instance) {
        FireBaseManager::Instance->LogEvent("Ads_Inter");
        FireBaseManager::Instance->CheckLogAdInterUser();
    }
    ResetCountGame();
}

// Does not touch the adapter's banner directly: a loaded one appears at the next attempt in
// UpdateBanner, after the current wait. ShowBannerImediately tries at once and falls back to the
// same retrying.
bool MasterAdsController::ShowBanner() {
    Log::Info("SHOW BANNER MAC");
    banner = BannerState::Retrying;
    if (!currentLoadedBannerCtr) LoadBanner();
    return true;
}

bool MasterAdsController::ShowBannerImediately() {
    Log::Info("SHOW BANNER MAC");
    banner = BannerState::Retrying;
    if (!currentLoadedBannerCtr) LoadBanner();
    else if (currentLoadedBannerCtr->ShowBanner()) banner = BannerState::Off;
    return true;
}

void MasterAdsController::HideBanner() {
    Log::Info("HIDE BANNER MAC");
    banner = BannerState::Off;
    if (IAdsController* a = First()) a->HideBanner();
}

void MasterAdsController::LoadBanner() {
    Log::Info("LOAD BANNER MAC");
    if (IAdsController* a = First()) a->LoadBanner();
}

void MasterAdsController::LoadInterstitial() {
    if (currentLoadedInterstitialCtr) return;
    try {
        if (IAdsController* a = First()) a->LoadInterstitial();
    } catch (const std::exception& ex) {
        Log::Error(std::string("ads: loading an interstitial failed: ") + ex.what());
    }
}

void MasterAdsController::LoadRewardedVideo() {
    if (currentLoadedRewardCtr) return;
    Log::Info("LOAD REWARD MAC");
    try {
        if (IAdsController* a = First()) a->LoadRewardedVideo();
    } catch (const std::exception& ex) {
        Log::Error(std::string("ads: loading a rewarded advertisement failed: ") + ex.what());
    }
}

bool MasterAdsController::IsInterstitialReady() { return First() && First()->IsInterstitialReady(); }

void MasterAdsController::LoadInterstitialEvents() {
    if (IAdsController* a = First()) a->LoadInterstitialEvents();
}

bool MasterAdsController::ShowOpenAds() {
    if (!currentLoadedOpenAdCtr || !currentLoadedOpenAdCtr->IsOpenAdAvailable()) return false;
    currentLoadedOpenAdCtr->ShowOpenAd();
    return true;
}

void MasterAdsController::SetInterstitialTimer(float t) {
    Log::Info(Format("SET TIMER:%g", t));
    interstitialTimer = t;
}

// Moves the first adapter whose text contains the name to the front and keeps the others in order:
// A, B, C, D with C named becomes C, A, B, D. Without a match the order stays. Since loads go to
// element 0, this changes which adapter is asked first.
void MasterAdsController::SetOnTop(const std::string& adNetworkName) {
    auto it = std::find_if(adsControllers.begin(), adsControllers.end(),
                           [&](IAdsController* a) { return a->ToString().find(adNetworkName) != std::string::npos; });
    if (it != adsControllers.end()) std::rotate(adsControllers.begin(), it, it + 1);
    Log::Info(Format("TOTAL LIST: %zu", adsControllers.size()));
    // Written as i + 1 < size because size() - 1 would wrap to a huge number for an empty list.
    for (size_t i = 0; i + 1 < adsControllers.size(); ++i) {
        adsControllers[i]->SetNext(adsControllers[i + 1]);
        Log::Info(Format("NEW%zu ", i) + adsControllers[i]->ToString());
    }
}

void MasterAdsController::Describe(nlohmann::json& out) const {
    out["countGame"] = countGame;
    out["showReward"] = reward == RewardState::Waiting;
    out["timeDelayBanner"] = timeDelayBanner;
}

}  // namespace rungle
