/*
 * Starts the app's services and stands between the callers and the advertising rules. Awake claims
 * the single instance, finds its helpers among the children and schedules Init half a second
 * later; Init counts the start, then brings up Firebase and the advertisements. A rewarded request
 * stores its callback here, and MasterAdsController reports back through OnRewardedAd or OnFail.
 * Without an ads controller the banner and interstitial calls do nothing.
 */
#include "services/MasterControl.h"

#include <nlohmann/json.hpp>

#include "data/PrefInfo.h"
#include "data/PrefKeys.h"
#include "flow/Controller.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/MediationService.h"
#include "services/Connectivity.h"
#include "services/FireBaseManager.h"
#include "services/MasterAdsController.h"

namespace rungle {

void MasterControl::Awake() {
    // Leaves before anything is registered or started, so a duplicate neither replaces the first
    // instance nor runs the services twice.
    if (Instance && Instance != this) {
        GameObject::Destroy(gameObject());
        return;
    }
    RegisterInstance(Instance, this);
    // Applies to a root object or a direct child of a root; one nested deeper is not marked here.
    if (!gameObject().parent() || !gameObject().parent()->parent()) gameObject().DontDestroyOnLoad();
    adsController = gameObject().GetComponentInChildren<MasterAdsController>();
    // The way back for results: without this pointer the controller's OnRewarded and OnFail reach
    // no caller.
    if (adsController) adsController->masterControl = this;
    firebaseManager = gameObject().GetComponentInChildren<FireBaseManager>();
    StartBestHostSearch();
    // There is no collector to run; the line stays for whoever reads the log after a warning.
    lowMemory_ = Application::lowMemory().Add([] { Log::Info("GC Collect"); });
    StartCoroutine(InitAfterIE());
    CheckInternet();
}

Sequence MasterControl::InitAfterIE() {
    co_await WaitSeconds(INIT_DELAY_SEC);
    Init();
}

// Runs once however often it is called, since isInit is set before the services start.
void MasterControl::Init() {
    if (!Instance || Instance->isInit) return;
    // Before anything else: the played-data and statistics stores reset on the first start.
    PrefInfo::CountGameOpen();
    isInit = true;
    if (firebaseManager) firebaseManager->Init();
    InitAds();
}

void MasterControl::InitAds() {
    if (initAds) return;
    initAds = true;
    // Must be set before the controller's Init, which starts the adapters. A missing value reads
    // as 0 and so counts as no consent.
    MasterAdsController::userConsent = Prefs::GetInt("userConsent", 0) == 1;
    if (adsController) adsController->Init();
}

void MasterControl::ShowRewardedAd(std::function<void(bool)> callback) {
    // Stored first, because the test path calls OnRewardedAd at once and the callback then runs
    // inside this call.
    rewardCallBack = std::move(callback);
    if (Controller::IsTest() || turnOffAdsForTest) OnRewardedAd();
    else if (adsController) adsController->ShowRewardedVideo();
}

bool MasterControl::IsRewardedReady() const {
    if (Controller::IsTest() || turnOffAdsForTest) return true;
    // Asks for the service without creating it: before it exists the answer is simply no.
    const auto* service = MediationService::GetIfMade();
    return service && !service->presenting() && service->IsReady(AdUnit::Rewarded);
}

void MasterControl::OnRewardedAd() {
    if (!rewardCallBack) return;
    Log::Info("ON REWARD CALLBACK");
    // Moved out and cleared before the call, so the callback can make a new request without losing
    // it, and a second reward report finds nothing to pay. The explicit nullptr is needed because
    // a moved-from std::function has no guaranteed state.
    auto callback = std::move(rewardCallBack);
    rewardCallBack = nullptr;
    callback(true);
}

void MasterControl::OnFail() {
    // The callback stays held: a later request replaces it.
    if (rewardCallBack) rewardCallBack(false);
}

bool MasterControl::ShowInterstitialAd(bool onlyCheckTime) {
    return adsController && adsController->ShowInterstitial(onlyCheckTime);
}

void MasterControl::ShowBanner() {
    if (adsController) adsController->ShowBanner();
}

void MasterControl::ShowBannerImediately() {
    if (adsController) adsController->ShowBannerImediately();
}

void MasterControl::HideBanner() {
    if (adsController) adsController->HideBanner();
}

void MasterControl::OpenURL(const std::string& link) { Application::OpenURL(link); }

void MasterControl::CheckOpenAdsControl() {
    // With the default of 3 the switch goes on once the open count reaches 3. It is stored, and
    // nothing here turns it off again.
    if (PrefInfo::GetOpenCount() >= Prefs::GetInt(PrefKeys::OPEN_AD_REMOTE_NEW_LEVEL, 3)) TurnOpenAdOn();
}

void MasterControl::TurnOpenAdOn() { Prefs::SetInt(PrefKeys::OPEN_AD, 1); }

void MasterControl::StartBestHostSearch() { Connectivity::StartBestHostSearch(); }

void MasterControl::CheckInternet() { Connectivity::CheckInternet(); }

void MasterControl::Describe(nlohmann::json& out) const {
    out["isInit"] = isInit;
    out["initAds"] = initAds;
    // Remains true after a failed request, as OnFail keeps the callback.
    out["rewardPending"] = bool(rewardCallBack);
}

}  // namespace rungle
