// The analytics front: level numbers in names, the milestones, the delay of plain events (and
// that game time stands still under an advertisement), the revenue cache and the impression
// reports, all read back from the analytics database.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/PrefInfo.h"
#include "flow/GameController.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/services/AnalyticsReport.h"

#include <sqlite3.h>
#include "services/MediationAdapter.h"
#include "tests/unit/services/ServicesFixture.h"

namespace rungle::test {
namespace {

// Raises analytics events through the booted front and reads them back from the database file, so
// names, parameters, order and timing are checked as stored. BootReady must come before fb() is
// used, because the instance exists only after start-up. Plain events wait for game time, so those
// tests advance time before looking; the level, revenue and impression events are looked for after
// at most a few frames. Names and Has reread the file on every call and therefore show its state
// at that moment.
class AnalyticsTest : public ServicesTest {
protected:
    void BootReady() {
        RemoteConfigService::Configure({});
        Boot();
        ASSERT_TRUE(FramesUntil([] { return FireBaseManager::Instance && FireBaseManager::Instance->isReady(); }));
    }
    // Returns the names of one kind in the order the report delivers them. An unreadable database
    // gives an empty list, so a check for absence passes in that case too.
    std::vector<std::string> Names(const char* kind = AnalyticsService::KIND_ANALYTICS) {
        std::vector<std::string> out;
        const auto events = AnalyticsReport::ReadAll(folder + "/analytics.db").value_or(std::vector<StoredEvent>{});
        for (auto& e : events)
            if (e.kind == kind) out.push_back(e.name);
        return out;
    }
    bool Has(const std::string& name) {
        auto n = Names();
        return std::find(n.begin(), n.end(), name) != n.end();
    }
    FireBaseManager& fb() { return *FireBaseManager::Instance; }
};

TEST_F(AnalyticsTest, LevelNumbersInNames) {
    // Numbers are padded to at least three digits and not cut: 7 becomes 007, while 1000 keeps all
    // four.
    const std::pair<int, const char*> cases[] = {{0, "000"}, {7, "007"}, {42, "042"}, {99, "099"}, {100, "100"}, {1000, "1000"}};
    for (auto& [level, want] : cases) {
        EXPECT_EQ(FireBaseManager::GetLevel(level), want);
        EXPECT_EQ(FireBaseManager::WithLevel("Best_", level), std::string("Best_") + want);
    }
}

TEST_F(AnalyticsTest, Milestones) {
    BootReady();
    PrefInfo::SetTotalUnlockedLevel(5, GameMode::Rungle);
    for (int i = 0; i < 2; ++i) fb().CheckLogAdRewardUser();
    // Eleven calls pass the milestones 3, 5, 7 and 10; the counts in between, and 11 itself, must
    // add no name. Likewise two rewards give one name, at 2.
    for (int i = 0; i < 11; ++i) fb().CheckLogAdInterUser();
    // The milestone names are plain events with a one-second wait, so 1.2 s lets the last of them
    // reach the database.
    Seconds(1.2f);
    auto names = Names();
    // Start-up raises events of its own; keeping only names that begin with USER_ leaves the
    // milestones and their order.
    std::erase_if(names, [](const std::string& n) { return n.rfind("USER_", 0) != 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"USER_REWARDED_2", "USER_INTERSTITIAL_3", "USER_INTERSTITIAL_5",
                                               "USER_INTERSTITIAL_7", "USER_INTERSTITIAL_10"}));
}

TEST_F(AnalyticsTest, AnEventRaisedUnderAnAdvertisementWaitsOneGameSecondAfterIt) {
    BootReady();
    Time::SetTimeScale(0);  // as the adapter does while an advertisement covers the screen
    fb().LogEvent("Shop_Home_Click");
    // Ten seconds of frames at 60 a second add no game time at scale 0. A wait measured in real
    // time or in frames would have ended here.
    Frames(600);
    EXPECT_FALSE(Has("Shop_Home_Click"));
    Time::SetTimeScale(1);
    // The wait starts counting only now: at 0.9 s the event is still held back, and at 1.1 s it is
    // stored.
    Seconds(0.9f);
    EXPECT_FALSE(Has("Shop_Home_Click"));
    Seconds(0.2f);
    EXPECT_TRUE(Has("Shop_Home_Click"));
}

TEST_F(AnalyticsTest, RevenueCacheSendsTheDailyRevenueAtOneCent) {
    BootReady();
    // 0.004 is below the 0.01 threshold, so it is only cached. The next 0.007 brings the sum to
    // 0.011, which is sent whole, and the cache restarts from zero.
    fb().SettleRevenueCache(0.004);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("TroasCache"), 0.004f);
    EXPECT_FALSE(Has("Daily_Ads_Revenue"));
    fb().SettleRevenueCache(0.007);
    // The fallback of -1 tells a stored zero from a missing key: the cache must be written back as
    // 0, not deleted.
    EXPECT_EQ(Prefs::GetFloat("TroasCache", -1), 0);
    auto events = *AnalyticsReport::ReadAll(folder + "/analytics.db");
    auto it = std::find_if(events.begin(), events.end(), [](auto& e) { return e.name == "Daily_Ads_Revenue"; });
    ASSERT_NE(it, events.end());
    auto params = nlohmann::json::parse(it->paramsJson);
    // The tolerance covers the rounding of the first part, which passed through a float
    // preference.
    EXPECT_NEAR(params[0]["value"].get<double>(), 0.011, 1e-6);
    EXPECT_EQ(params[0]["type"], "double");
    EXPECT_EQ(params[1]["value"], "USD");
}

TEST_F(AnalyticsTest, ImpressionsReportRevenueToAnalyticsAndAttribution) {
    BootReady();
    // The token becomes the name of the attribution event, which is how the impressions are
    // recognised further down.
    MasterControl::Instance->interstitialRevenueToken = "tok-inter";
    auto& flow = Top("Flow").AddComponent<GameController>();
    const AdImpression impression{"interstitial", "LocalNetwork", "FullScreen", "interstitial_local", 0.004};
    // Level -1 stands for the home screen and 12 for a running level. Both report the impression,
    // but ad_revenue_sdk is stored only for the second.
    for (int level : {-1, 12}) {
        SCOPED_TRACE(level);
        flow.currentLevel = level;
        MediationAdapter::Instance->OnPaidImpression(impression);
        Frames(2);
    }
    auto names = Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ad_impression"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "paid_ad_impression"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "ad_revenue_sdk"), 1) << "none on the home screen";
    // The activation event comes from start-up, followed by one token event for each impression;
    // the revenue records are stored under a kind of their own.
    EXPECT_EQ(Names(AnalyticsService::KIND_ATTRIBUTION_EVENT),
              (std::vector<std::string>{"social_app_activation", "tok-inter", "tok-inter"}));
    EXPECT_EQ(Names(AnalyticsService::KIND_ATTRIBUTION_REVENUE).size(), 2u);
}

TEST_F(AnalyticsTest, EventsSurviveARestartAndTheReportSumsThem) {
    BootReady();
    fb().LogLevelStart(3, GameMode::Rungle);
    fb().LogLevelEnd(3, GameMode::Rungle);
    // The second boot reopens the same folder, so the report has to add up both runs: starts of
    // levels 3 and 4, and one win.
    Restart();
    BootReady();
    fb().LogLevelStart(4, GameMode::Rungle);
    std::ostringstream out;
    EXPECT_EQ(AnalyticsReport::Print(folder + "/analytics.db", out), 0);
    EXPECT_NE(out.str().find("levels started: 2, won: 1"), std::string::npos) << out.str();
    auto events = *AnalyticsReport::ReadAll(folder + "/analytics.db");
    // The session number goes up with the restart and ties each event to its run.
    EXPECT_EQ(events.front().session, 1);
    EXPECT_EQ(events.back().session, 2);
}

TEST_F(AnalyticsTest, TheReportSkipsParametersOfAnyOtherShape) {
    BootReady();
    fb().LogLevelStart(3, GameMode::Rungle);
    Restart();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder + "/analytics.db").c_str(), &db), SQLITE_OK);
    // The first five texts are valid JSON with the wrong structure, so parsing succeeds and the
    // report has to check shapes itself. The last is a proper entry worth 0.25.
    for (const char* params : {"[1, 2]", "[\"value\"]", "[{\"name\": 5, \"value\": 1}]", "{\"name\": \"value\"}", "null",
                               "[{\"name\": \"value\", \"value\": 0.25}]"}) {
        sqlite3_stmt* st = nullptr;
        // The rows are inserted directly, since the service's own calls would not produce such
        // parameters.
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO events (kind, name, params, session, game_sec, unix_ms) "
                                         "VALUES (?1, 'ad_revenue', ?2, 1, 0, 0)", -1, &st, nullptr), SQLITE_OK);
        sqlite3_bind_text(st, 1, AnalyticsService::KIND_ATTRIBUTION_REVENUE, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, params, -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << params;
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    std::ostringstream out;
    EXPECT_EQ(AnalyticsReport::Print(folder + "/analytics.db", out), 0);
    // The total equals the one well-formed row, which shows that the bad rows neither add to the
    // sum nor stop the report before it.
    EXPECT_NE(out.str().find("advertisement revenue: 0.2500 USD"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace rungle::test
