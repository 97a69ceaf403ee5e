// A game played from the loading scene through the headless driver, in-process: ten levels won
// by typing each record's chain (one of them finished with a hint), then a level skipped. The
// analytics database must hold the level events of the catalogue in the order the player raised
// them, with their parameters, as the dashboards read them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/backends/headless/Driver.h"
#include "platform/services/AnalyticsReport.h"
#include "platform/services/AnalyticsService.h"
#include "services/FireBaseManager.h"

namespace rungle::test {
namespace {

constexpr int LEVELS = 10;
constexpr int HINT_LEVEL = 5;  ///< its last word comes from a hint

std::vector<std::string> Chain(int level) {
    std::ifstream in(std::string(RUNGLE_SOURCE_DIR) + "/assets/Rungle/Level " + std::to_string(level) + ".json");
    return nlohmann::json::parse(in).at("listWord").get<std::vector<std::string>>();
}

void Type(std::ostringstream& script, const std::string& word) {
    for (char c : word) script << "key " << c << "\n";
    script << "key return\n";
}

/// The player's script. Each level and each win screen is given more than the 1 s the plain
/// events wait, so every event of one step is stored before the next step raises its own.
std::string PlayScript() {
    std::ostringstream s;
    s << "seconds 8\npref set Rate int 1\n"  // the review dialog would cover the win screen
      << "tap Button_PlayNow\nframes 3\ntap Canvas/PanelManager/HowtoplayUI/Card/Button_Close\n";
    for (int level = 1; level <= LEVELS; ++level) {
        s << "expect-log SET UP GAME " << level << " Rungle\nseconds 1.2\n";
        auto chain = Chain(level);
        if (level == HINT_LEVEL) chain.pop_back();
        for (size_t i = 1; i < chain.size(); ++i) Type(s, chain[i]);
        if (level == HINT_LEVEL) s << "tap Button_Hint\nseconds 1.2\n";
        s << "expect-log FINISH LEVEL " << level << "\nseconds 1.5\nexpect WinUI active\n"
          << "tap Canvas/PanelManager/WinUI/Button_Next\nframes 3\n";
    }
    s << "expect-log SET UP GAME " << LEVELS + 1 << " Rungle\nseconds 1.2\n"
      << "tap Button_Skip\nframes 3\nexpect-log SET UP GAME " << LEVELS + 2 << " Rungle\nseconds 1.5\n"
      << "expect-no-errors\n";
    return s.str();
}

std::string Level(int n) { return FireBaseManager::GetLevel(n); }

/// The catalogue's events along the game above, in the order they are raised. A plain event
/// waits 1 s of game time while the level-start and level-end events go at once, so within one
/// step the immediate one comes first.
std::vector<std::string> ExpectedNames() {
    std::vector<std::string> names;
    for (int level = 1; level <= LEVELS; ++level) {
        names.insert(names.end(), {AnalyticsService::EVENT_LEVEL_START, "Level_" + Level(level)});
        // The hint plays the end word, so the level is won (at once) within its hint's wait.
        if (level == HINT_LEVEL) names.insert(names.end(), {AnalyticsService::EVENT_LEVEL_END, "Level_Hint_" + Level(level)});
        else names.push_back(AnalyticsService::EVENT_LEVEL_END);
        names.push_back("Best_" + Level(level));
    }
    names.insert(names.end(), {AnalyticsService::EVENT_LEVEL_START, "Level_" + Level(LEVELS + 1),
                               AnalyticsService::EVENT_LEVEL_START, "Level_Skip_" + Level(LEVELS + 1),
                               "Level_" + Level(LEVELS + 2)});
    return names;
}

std::string Param(const StoredEvent& e, const std::string& name) {
    for (auto& p : nlohmann::json::parse(e.paramsJson))
        if (p.at("name") == name) return p.at("value").is_string() ? p.at("value").get<std::string>() : p.at("value").dump();
    return "(none)";
}

class AnalyticsCatalogueTest : public ::testing::Test {
protected:
    AnalyticsCatalogueTest() {
        folder = (std::filesystem::path(::testing::TempDir()) / ("rungle-catalogue-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(folder);
        // As the e2e scripts run: ads initialised but never filled, so no advertisement events.
        Application::SetSceneValue("adsAppKey", "e2e");
        Application::SetSceneValue("adsFillRate", "0");
    }
    ~AnalyticsCatalogueTest() override {
        Application::SetSceneValue("adsAppKey", "");
        Application::SetSceneValue("adsFillRate", "");
        std::filesystem::remove_all(folder);
    }
    /// Runs the script on a fresh data folder; the driver's exit code and what it printed.
    int Play(const std::string& script, std::string& err) {
        // The build's assets by name: the test binary has none beside it, and without this the
        // run leaned on $RUNGLE_ASSETS (set by ctest) or on fonts an earlier test left loaded.
        App app({folder, {RUNGLE_BINARY_DIR "/assets"}, "Loading", 20261222, true});
        Log::SetEcho(false);
        Log::StartCapture();
        app.Boot();
        std::ostringstream out;
        Driver driver({[&] { app.Boot(); }, [&] { app.Shutdown(); }, nullptr, nullptr}, 1.0f / 60, out);
        std::istringstream in(script);
        testing::internal::CaptureStderr();
        const int code = driver.Run(in, "catalogue.rgs");
        err = testing::internal::GetCapturedStderr();
        app.Shutdown();
        Log::StopCapture();
        Log::SetEcho(true);
        return code;
    }
    std::string folder;
};

TEST_F(AnalyticsCatalogueTest, TenLevelsLeaveTheLevelEventsInOrder) {
    std::string err;
    ASSERT_EQ(Play(PlayScript(), err), 0) << err;

    const auto stored = AnalyticsReport::ReadAll(folder + "/analytics.db");
    ASSERT_TRUE(stored.has_value());
    std::vector<StoredEvent> events;
    for (auto& e : *stored)
        if (e.kind == AnalyticsService::KIND_ANALYTICS) events.push_back(e);
    std::vector<std::string> names;
    for (auto& e : events) names.push_back(e.name);
    ASSERT_EQ(names, ExpectedNames());

    // The predefined events carry the level as plain decimal text and the mode by name.
    int starts = 0, ends = 0;
    for (auto& e : events) {
        const bool start = e.name == AnalyticsService::EVENT_LEVEL_START, end = e.name == AnalyticsService::EVENT_LEVEL_END;
        if (!start && !end) continue;
        const int level = end ? ++ends : ++starts;
        EXPECT_EQ(Param(e, AnalyticsService::PARAM_LEVEL), std::to_string(level)) << e.name;
        EXPECT_EQ(Param(e, FireBaseManager::LEVEL_MODE), "Rungle") << e.name;
        EXPECT_EQ(Param(e, AnalyticsService::PARAM_SUCCESS), end ? "True" : "(none)") << e.name;
    }
    EXPECT_EQ(ends, LEVELS);
    EXPECT_EQ(starts, LEVELS + 2);
}

}  // namespace
}  // namespace rungle::test
