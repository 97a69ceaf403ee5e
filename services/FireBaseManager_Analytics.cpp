// FireBaseManager, analytics side: event names, the delay of plain events, level and revenue
// reports and the viewer milestones.
#include <cstdio>

#include "data/PrefInfo.h"
#include "flow/Controller.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/services/MediationService.h"
#include "puzzle/LevelManager.h"
#include "services/FireBaseManager.h"

namespace rungle {
namespace {

std::string ParamsText(const std::vector<AnalyticsParam>& parameters) {
    std::string text;
    for (auto& p : parameters) text += (text.empty() ? "" : ", ") + p.Text();
    return text;
}

/// The highest level the player can play in the only mode.
int HighestPlayableLevel() {
    // Asks the live level manager if there is one and otherwise falls back on the stored total of
    // unlocked levels.
    if (LevelManager::Instance) return LevelManager::Instance->GetMaxLevelCanPlay(GameMode::Rungle);
    return PrefInfo::GetTotalUnlockedLevel(GameMode::Rungle);
}

}  // namespace

std::string FireBaseManager::GetLevel(int level) {
    // Pads by comparing sizes, so numbers from 100 up pass unchanged. Below zero it differs from
    // WithLevel: -5 gives "00-5" here and "-05" there.
    if (level < 10) return "00" + std::to_string(level);
    if (level < 100) return "0" + std::to_string(level);
    return std::to_string(level);
}

std::string FireBaseManager::WithLevel(const std::string& prefix, int level) {
    // A 32-bit number needs at most 11 characters and the terminator, so 16 are enough.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", level);
    return prefix + digits;
}

void FireBaseManager::LogEvent(const std::string& eventName) {
    Log::Info("LOG " + eventName);
    // isActive is tested here and not again after the delay, so switching it off does not stop an
    // event already waiting. The console line above is written either way.
    if (isActive) StartCoroutine(SendDelayedIE(eventName, {}, false));
}

void FireBaseManager::LogParam(const std::string& eventName, std::vector<AnalyticsParam> parameters) {
    Log::Info("LOG " + eventName);
    if (isActive) StartCoroutine(SendDelayedIE(eventName, std::move(parameters), true));
}

void FireBaseManager::LogEvent(const std::string& eventName, int number) { LogEvent(eventName + GetLevel(number)); }

void FireBaseManager::LogIfMade(const std::string& eventName) {
    if (Instance) Instance->LogEvent(eventName);
}

void FireBaseManager::LogParam(const std::string& eventName, int number, AnalyticsParam parameter) {
    LogParam(eventName + GetLevel(number), {std::move(parameter)});
}

void FireBaseManager::LogLevel(int level, int mode) { LogEvent("LEVEL_" + std::to_string(mode) + "_" + GetLevel(level)); }

void FireBaseManager::LogLevel(int level) {
    // Each event gets its own delayed coroutine. For level 5 in version 1.4.5, a player whose
    // stored version matches sends "Level_005" and "VER_145_Level_005"; with any other stored
    // version only the first goes out.
    LogEvent("Level_" + GetLevel(level));
    if (Prefs::GetString("NewUserVersion") == Application::version())
        LogEvent("VER_" + versionTextLog + "_Level_" + GetLevel(level));
}

// Takes its arguments by value because the coroutine goes on after the caller's strings and lists
// are gone.
Sequence FireBaseManager::SendDelayedIE(std::string eventName, std::vector<AnalyticsParam> parameters, bool withParams) {
    // Game time: this stands still while an advertisement covers the screen.
    co_await WaitSeconds(1);
    // The budget limits the wait but does not decide whether to send: when it runs out, the event
    // goes out anyway. With frames of 0.5 s the budget reaches 0 after eight, and since 0 still
    // passes the test, a ninth is waited.
    float budgetSec = 4;
    while (!isReady() && budgetSec >= 0) {
        budgetSec -= Time::deltaTime();
        co_await NextFrame();
    }
    // The flag only picks the log text. Events without parameters arrive with an empty list, so
    // the same Send serves both.
    if (withParams) Log::Info("LOG event: " + eventName + "\nParam" + ParamsText(parameters));
    else Log::Info("LOG EVENT: " + eventName);
    Send(eventName, parameters);
}

void FireBaseManager::Send(const std::string& eventName, const std::vector<AnalyticsParam>& parameters) {
    // A standard exception from the service is logged and stops here, so failed reporting does not
    // interrupt the level or advertisement code that called.
    try {
        AnalyticsService::Get().LogEvent(eventName, parameters);
    } catch (const std::exception& ex) {
        Log::Error(std::string("analytics: sending failed: ") + ex.what());
    }
}

void FireBaseManager::CheckLogAdRewardUser() {
    // Milestones match exact counts, so this has to run once after each counted view. A second
    // call at the same count sends the event again, and a count that is passed over is lost.
    const int count = PrefInfo::ViewAdReward();
    switch (count) {
        case 1:
            // Only the first view depends on progress: a player who can already play level 4 sends
            // nothing at count 1, but still sends "USER_REWARDED_2" at count 2.
            if (HighestPlayableLevel() <= 3) LogEvent("USER_REWARDED");
            break;
        case 2: LogEvent("USER_REWARDED_2"); break;
        case 3: LogEvent("USER_REWARDED_3"); break;
        case 5: LogEvent("USER_REWARDED_5"); break;
        case 7: LogEvent("USER_REWARDED_7"); break;
        default: break;
    }
}

void FireBaseManager::CheckLogAdInterUser() {
    const int count = PrefInfo::ViewAdInter();
    // The same exact matching applies here: count 5 sends "USER_INTERSTITIAL_5" and count 6 sends
    // nothing.
    if (count == 3 || count == 5 || count == 7 || count == 10) LogEvent("USER_INTERSTITIAL_" + std::to_string(count));
}

void FireBaseManager::LogLevelStart(int level, GameMode mode) {
    if (!isActive) return;
    Send(AnalyticsService::EVENT_LEVEL_START,
         {{AnalyticsService::PARAM_LEVEL, std::to_string(level)}, {LEVEL_MODE, GameModeName(mode)}});
}

void FireBaseManager::LogLevelEnd(int level, GameMode mode) {
    // Logged before the isActive test, so the console shows finished levels even with analytics
    // off.
    Log::Info("LOG level_end " + std::to_string(level) + " " + GameModeName(mode));
    if (!isActive) return;
    Send(AnalyticsService::EVENT_LEVEL_END, {{AnalyticsService::PARAM_LEVEL, std::to_string(level)},
                                             {LEVEL_MODE, GameModeName(mode)},
                                             {AnalyticsService::PARAM_SUCCESS, std::string(SUCCESS_TRUE)}});
}

void FireBaseManager::LogAdRevenueLevel(int level, GameMode mode, const std::string& adUnit, float adValue,
                                        const std::string& currency) {
    Send(AD_REVENUE_SDK, {{AnalyticsService::PARAM_LEVEL, std::to_string(level)},
                          {LEVEL_MODE, GameModeName(mode)},
                          {AD_FORMAT, adUnit},
                          {AnalyticsService::PARAM_VALUE, double(adValue)},
                          {AnalyticsService::PARAM_CURRENCY, currency}});
}

void FireBaseManager::OnPaidEvent(const AdImpression* impression) {
    // The null test has to come before the send, which reads the record's fields.
    if (!isActive || !impression || Controller::IsTest()) return;
    Send("ad_impression", {{"ad_platform", std::string(MEDIATION_NAME)},
                           {"ad_source", impression->adNetwork},
                           {"ad_unit_name", impression->adUnit},
                           {"ad_format", impression->placement},
                           {"value", impression->revenueUsd},
                           {"currency", std::string("USD")}});
}

void FireBaseManager::SettleRevenueCache(double revenueUsd) {
    // A missing key counts as 0. With 0.006 stored, a new 0.005 makes 0.011, which is sent whole
    // and empties the cache; a new 0.002 makes 0.008, which is only stored.
    const double total = revenueUsd + Prefs::GetFloat("TroasCache", 0);
    if (total >= 0.01) {
        Send("Daily_Ads_Revenue", {{"value", total}, {"currency", std::string("USD")}});
        Prefs::SetFloat("TroasCache", 0);
    } else {
        Prefs::SetFloat("TroasCache", float(total));
    }
}

}  // namespace rungle
