// The remote configuration front: what a fetch mirrors into the store, in which order keys fail,
// and when the app controller is told.
#include <gtest/gtest.h>

#include "data/PrefInfo.h"
#include "platform/Prefs.h"
#include "presentation/ThemeHandler.h"
#include "tests/unit/services/LocalHttpServer.h"
#include "tests/unit/services/ServicesFixture.h"

namespace rungle::test {
namespace {

// Serves a chosen configuration body from a local server, boots the application against it and
// compares the preferences with what the mirror step should have written. FetchFrom keeps the
// server alive in the fixture, because the fetch runs while frames advance. The app controller is
// represented by a call counter, so a test can tell whether the notice came, and how often. Keys
// are handled in a fixed order, and a failure may leave the earlier ones stored.
class FireBaseRemoteTest : public ServicesTest {
protected:
    /// Boots with the server's body and runs until the mirror step has had its chance.
    void FetchFrom(const std::string& body) {
        server = std::make_unique<LocalHttpServer>(LocalHttpServer::Reply{200, body, 0});
        RemoteConfigService::Configure({server->url()});
        Boot();
        // The few frames after check() turns true leave room for the mirror step and the notice,
        // which do not have to happen in the same frame.
        ASSERT_TRUE(FramesUntil([] { return FireBaseManager::Instance && FireBaseManager::Instance->check(); }));
        Frames(5);
    }
    // Renders a stored value of whichever type as text, so that one table can compare them all. A
    // missing key reads as (none), which keeps it apart from an empty string.
    std::string Pref(const std::string& key) {
        if (!Prefs::HasKey(key)) return "(none)";
        auto v = Prefs::All().at(key);
        if (auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        return std::to_string(std::get<float>(v));
    }
    std::unique_ptr<LocalHttpServer> server;
};

TEST_F(FireBaseRemoteTest, StartUpCountsTheOpenBeforeTheFetchAndNotifiesOnce) {
    FetchFrom("{}");
    EXPECT_EQ(PrefInfo::GetOpenCount(), 1);
    EXPECT_EQ(fetchDoneCalls, 1);
    EXPECT_EQ(Pref("level_show_rate"), "(none)") << "an empty configuration changes nothing";
    EXPECT_TRUE(FireBaseManager::Instance->isReady());
}

TEST_F(FireBaseRemoteTest, KeysAreStoredOrSkippedByTheirErrorRule) {
    struct Case {
        const char* what;
        const char* body;
        std::vector<std::pair<const char*, const char*>> prefs;
        bool notified;
    } cases[] = {
        {"all good, renamed keys",
         R"({"AdSetting_time_reward":"20","level_show_rate":" 7 ","Hint_Buy":"90","Tut_Skip":"1","tutorial_reward":"5"})",
         {{"AdSetting_time_reward", "20"}, {"level_show_rate", "7"}, {"Price_Hint", "90"}, {"Hint_Buy", "(none)"},
          {"SKIP_TUT", "1"}, {"tutorial_reward", "5"}},
         true},
        {"malformed later key is skipped",
         R"({"InterShop":"x","InterStat":"3","background_color":"99999999999"})",
         {{"InterShop", "(none)"}, {"InterStat", "3"}, {"background_color", "(none)"}},
         true},
        {"level_show_rate as a word stops the block",
         R"({"AdSetting_play":"2,2,2,2,2","level_show_rate":"seven","InterStat":"3"})",
         {{"AdSetting_play", "2,2,2,2,2"}, {"level_show_rate", "(none)"}, {"InterStat", "(none)"}},
         false},
        {"time_reward malformed stops everything",
         R"({"AdSetting_time_reward":"15s","AdSetting_level":"3,15,35,60,100","InterStat":"3"})",
         {{"AdSetting_time_reward", "(none)"}, {"AdSetting_level", "(none)"}, {"InterStat", "(none)"}},
         false},
        {"a malformed rule element fails the reload after key 5",
         R"({"AdSetting_play":"1,x,1,1,1","level_show_rate":"7","InterStat":"3"})",
         {{"AdSetting_play", "1,x,1,1,1"}, {"level_show_rate", "7"}, {"InterStat", "(none)"}},
         false},
    };
    // Two failure rules meet in the table. A bad InterShop, or 99999999999, which is beyond a
    // 32-bit integer, costs only its own key. A bad level_show_rate ends the block: AdSetting_play
    // is already stored, InterStat is not, and no notice is sent.
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The store and the counter are cleared before the restart, so that neither an earlier
        // case's values nor its notice can satisfy this one.
        Prefs::DeleteAll();
        fetchDoneCalls = 0;
        Restart();
        FetchFrom(c.body);
        // Keys expected as (none) matter as much as stored ones: they show where processing
        // stopped.
        for (auto& [key, want] : c.prefs) EXPECT_EQ(Pref(key), want) << key;
        EXPECT_EQ(fetchDoneCalls, c.notified ? 1 : 0);
    }
}

TEST_F(FireBaseRemoteTest, ThemeGoesToTheThemeSwitcherWhichAppliesAndStoresIt) {
    // The switcher has to exist before the fetch, since the value is handed to it and the stored
    // preference comes from there.
    auto& themes = Top("ThemeHandler").AddComponent<ThemeHandler>();
    FetchFrom(R"({"Theme_UI":"2"})");
    EXPECT_EQ(int(themes.currentTheme), 2);
    EXPECT_EQ(Pref("Theme_UI"), "2");
}

TEST_F(FireBaseRemoteTest, TheNoticeWaitsForTheAppController) {
    // Must be cleared before the boot inside FetchFrom; otherwise the notice would already have
    // been delivered.
    appControllerExists = false;
    FetchFrom("{}");
    Frames(30);
    EXPECT_EQ(fetchDoneCalls, 0);
    AddAppController();
    Frames(2);
    EXPECT_EQ(fetchDoneCalls, 1);
    // Half a second more at 60 frames a second shows that the pending notice is dropped once
    // delivered and not repeated.
    Frames(30);
    EXPECT_EQ(fetchDoneCalls, 1);
}

TEST_F(FireBaseRemoteTest, AnUnavailablePlatformMakesNoFetch) {
    // This server exists to count requests. With a working address configured, a count of zero can
    // only be due to the off switch.
    server = std::make_unique<LocalHttpServer>(LocalHttpServer::Reply{});
    RemoteConfigService::Settings s{server->url()};
    s.off = true;
    RemoteConfigService::Configure(s);
    Log::StartCapture();
    Boot();
    EXPECT_TRUE(FramesUntil([] { return Logged(Log::Captured(), "Could not resolve all dependencies"); }));
    // Time goes on after the dependency error, so a fetch started late would still be counted or
    // leave its failure line in the capture.
    Seconds(3);
    auto lines = Log::StopCapture();
    EXPECT_EQ(server->requests(), 0);
    EXPECT_FALSE(Logged(lines, "FAIL TO LOAD"));
    EXPECT_TRUE(Logged(lines, "Could not resolve all dependencies: UnavailableOther"));
    EXPECT_EQ(fetchDoneCalls, 0);
}

TEST_F(FireBaseRemoteTest, AFreshOfflineInstallMirrorsTheEmbeddedDefaults) {
    RemoteConfigService::Configure({});
    Boot();
    // Waiting for the notice guarantees that the mirror step has finished before the preferences
    // are read.
    ASSERT_TRUE(FramesUntil([this] { return fetchDoneCalls == 1; }));
    EXPECT_EQ(Pref("AdSetting_level"), "11,35,60,100,150");
    EXPECT_EQ(Pref("tutorial_reward"), "0");
}

}  // namespace
}  // namespace rungle::test
