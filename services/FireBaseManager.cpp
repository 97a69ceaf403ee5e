/*
 * Fetches the remote configuration and copies it into the preference store. Start launches two
 * coroutines: one waits for isReady, set by the dependency check that Init begins, and then
 * fetches; the other waits for check, set by a successful fetch, then mirrors the values and
 * notifies the controller. The service callbacks write only to the shared Flags, while preferences
 * and theme are changed from the coroutine. Until Init is called, neither wait can end.
 */
#include "services/FireBaseManager.h"

#include <cstdint>
#include <stdexcept>

#include "flow/Controller.h"
#include "platform/Application.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "presentation/ThemeHandler.h"
#include "services/MasterAdsController.h"
#include "services/MasterControl.h"

namespace rungle {
namespace {

/// Decimal 32-bit signed integer with an optional sign and surrounding blanks.
std::optional<std::int32_t> ParseInt32(const std::string& text) {
    size_t b = text.find_first_not_of(" \t\r\n"), e = text.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return std::nullopt;
    std::string t = text.substr(b, e - b + 1);
    // One leading sign is stepped over; a sign alone, or anything but digits after it, gives no
    // number.
    size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    if (i == t.size() || t.find_first_not_of("0123456789", i) != std::string::npos) return std::nullopt;
    // Ten digits are enough for any 32-bit value, and the cap keeps stoll from throwing on
    // overflow. A ten-digit 3000000000 passes here and is refused by the range test below.
    if (t.size() - i > 10) return std::nullopt;
    long long v = std::stoll(t);
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return std::int32_t(v);
}

// What a malformed whole number does: Abort throws and ends the mirroring, Skip leaves the stored
// value alone and goes on.
enum class OnBad { Abort, Skip };

// The remote and stored names may differ: "Hint_Buy" is kept as "Price_Hint". onBad matters only
// when integer is true, since text is stored unparsed.
struct RemoteKey {
    const char* remote;
    const char* stored;
    bool integer;
    OnBad onBad;
};

// Kept apart from the later keys because the advert rule is reloaded right after these are stored.
constexpr RemoteKey kFirstKeys[] = {
    {"AdSetting_time_reward", "AdSetting_time_reward", true, OnBad::Abort},
    {"AdSetting_time_normal", "AdSetting_time_normal", false, OnBad::Abort},
    {"AdSetting_play", "AdSetting_play", false, OnBad::Abort},
    {"AdSetting_level", "AdSetting_level", false, OnBad::Abort},
    {"level_show_rate", "level_show_rate", true, OnBad::Abort},
};
constexpr RemoteKey kLaterKeys[] = {
    {"InterSetting", "InterSetting", true, OnBad::Skip},
    {"InterShop", "InterShop", true, OnBad::Skip},
    {"InterStat", "InterStat", true, OnBad::Skip},
    {"Hint_Buy", "Price_Hint", true, OnBad::Skip},
    {"Tut_Skip", "SKIP_TUT", true, OnBad::Skip},
    {"background_color", "background_color", true, OnBad::Skip},
    {"next_endgame_animation", "next_endgame_animation", true, OnBad::Skip},
    {"tutorial_reward", "tutorial_reward", true, OnBad::Skip},
};

/// Reads one key, logs it and stores it as the table says.
void MirrorKey(RemoteConfigService& service, const RemoteKey& key) {
    const std::string value = service.GetString(key.remote);
    Log::Info(std::string(key.remote) + ": " + value);
    // An empty answer keeps whatever an earlier run stored.
    if (value.empty()) return;
    if (!key.integer) {
        Prefs::SetString(key.stored, value);
        return;
    }
    auto number = ParseInt32(value);
    if (number) Prefs::SetInt(key.stored, *number);
    else if (key.onBad == OnBad::Abort)
        throw std::invalid_argument("remote config: \"" + std::string(key.remote) + "\" = \"" + value +
                                    "\" is not a 32-bit whole number; the keys after it are not read");
}

}  // namespace

void FireBaseManager::Awake() {
    if (!Instance) RegisterInstance(Instance, this);
    versionTextLog.clear();
    for (char c : Application::version())
        if (c != '.') versionTextLog += c;
}

void FireBaseManager::Start() { FetchData(); }

void FireBaseManager::FetchData() {
    // Cleared before the waits start; a true left from an earlier fetch would let the mirroring
    // run ahead of the new data.
    flags_->check = false;
    StartCoroutine(WaitForFetch());
    StartCoroutine(DoWaitForFetchDone());
}

void FireBaseManager::Init() {
    flags_->isReady = false;
    Log::Info("remote config: checking dependencies");
    auto flags = flags_;
    RemoteConfigService::Get().CheckDependencies([flags](DependencyStatus s) { DependencyReady(flags, s); });
}

void FireBaseManager::DependencyReady(const std::shared_ptr<Flags>& flags, DependencyStatus status) {
    Log::Info("remote config: dependency check done");
    flags->dependencyStatus = status;
    if (status == DependencyStatus::Available) {
        Log::Info("Enabling data collection.");
        AnalyticsService::SetCollectionEnabled(true);
        // Set last, because it releases WaitForFetch: the status is stored and collection is
        // switched on before the fetch can begin.
        flags->isReady = true;
    } else {
        Log::Error("Could not resolve all dependencies: " + DependencyStatusName(status));
    }
}

Sequence FireBaseManager::WaitForFetch() {
    co_await Until([this] { return isReady(); });
    Fetch();
}

void FireBaseManager::Fetch() {
    Log::Info("Fetching data...");
    try {
        auto flags = flags_;
        RemoteConfigService::Get().FetchAsync(0, [flags](FetchStatus s) { FetchCompleted(flags, s); });
    } catch (const std::exception& ex) {
        Log::Error(std::string("remote config: the fetch did not start: ") + ex.what());
    }
}

void FireBaseManager::FetchCompleted(const std::shared_ptr<Flags>& flags, FetchStatus status) {
    // Stored before check is raised, as the waiting coroutine reads the result as soon as it sees
    // check. Any status but Success leaves check false, so nothing is mirrored.
    flags->result = status;
    if (status == FetchStatus::Success) flags->check = true;
    else Log::Info(status == FetchStatus::Failure ? "FAIL TO LOAD" : "PENDING");
}

Sequence FireBaseManager::DoWaitForFetchDone() {
    co_await Until([this] { return check(); });
    if (result() != FetchStatus::Success) {
        Log::Info(result() == FetchStatus::Failure ? "FAIL TO LOAD" : "PENDING");
        co_return;
    }
    // Stays false when MirrorValues throws, and the controller is then not notified; keys stored
    // before the throw keep their new values.
    bool fetchDone = false;
    try {
        MirrorValues();
        fetchDone = true;
    } catch (const std::exception& ex) {
        Log::Error(ex.what());
    }
    // At least one frame passes before the notice, and more if no Controller exists yet.
    co_await NextFrame();
    while (!Controller::Instance) co_await NextFrame();
    if (fetchDone) Controller::Instance->FetchFirebaseDone();
}

void FireBaseManager::MirrorValues() {
    RemoteConfigService& service = RemoteConfigService::Get();
    service.ActivateAsync();
    // A malformed whole number among these throws out of the method, so the rule reload, the later
    // keys and the theme are all passed over.
    for (const RemoteKey& key : kFirstKeys) MirrorKey(service, key);
    // The interstitial rule takes the new lists at once; a malformed element ends the block here.
    if (MasterControl::Instance && MasterControl::Instance->adsController) MasterControl::Instance->adsController->LoadRule();
    for (const RemoteKey& key : kLaterKeys) MirrorKey(service, key);
    const std::string theme = service.GetString("Theme_UI");
    Log::Info("Theme_UI: " + theme);
    // A blank or malformed theme is ignored and the current one stays.
    if (auto index = ParseInt32(theme)) ThemeHandler::SetTheme(*index);
}

}  // namespace rungle
