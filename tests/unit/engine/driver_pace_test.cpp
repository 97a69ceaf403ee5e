// The headless driver gives the same result whether a script arrives all at once or a line at a
// time with real pauses between, as when a person or a slow pipe feeds it. A large word list
// makes the background work slow enough to show any place where virtual time outruns it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>

#include "app/App.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/backends/headless/Driver.h"

namespace rungle::test {
namespace {

/// Hands out one line at a time, sleeping on the real clock before each.
class PausedLines : public std::streambuf {
public:
    PausedLines(std::string text, std::chrono::milliseconds pause) : pause_(pause) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines_.push_back(line + "\n");
    }

protected:
    int_type underflow() override {
        if (next_ == lines_.size()) return traits_type::eof();
        std::this_thread::sleep_for(pause_);
        std::string& line = lines_[next_++];
        setg(line.data(), line.data(), line.data() + line.size());
        return traits_type::to_int_type(line[0]);
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::chrono::milliseconds pause_;
};

class DriverPaceTest : public ::testing::Test {
protected:
    DriverPaceTest() {
        base = std::filesystem::path(::testing::TempDir()) / ("rungle-pace-" + std::to_string(::getpid()));
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base / "assets/words");
        // The game's words, then enough filler that filling the set takes a while on any machine.
        std::ifstream words(std::string(RUNGLE_SOURCE_DIR) + "/assets/words/accepted.txt");
        std::ofstream out(base / "assets/words/accepted.txt");
        out << words.rdbuf();
        for (int i = 0; i < 150000; ++i) out << "\nzz" << i;
        Application::SetSceneValue("adsAppKey", "e2e");
        Application::SetSceneValue("adsFillRate", "0");
    }
    ~DriverPaceTest() override {
        Application::SetSceneValue("adsAppKey", "");
        Application::SetSceneValue("adsFillRate", "");
        std::filesystem::remove_all(base);
    }
    /// Runs the script on a fresh data folder and returns what it printed (and the exit code).
    std::string Play(std::istream& script, const std::string& run) {
        const std::string data = (base / run).string();
        App app({data, {(base / "assets").string()}, "Loading", 20261224, true});
        Log::SetEcho(false);
        app.Boot();
        std::ostringstream out;
        Driver driver({[&] { app.Boot(); }, [&] { app.Shutdown(); }, nullptr, nullptr}, 1.0f / 60, out);
        testing::internal::CaptureStderr();
        const int code = driver.Run(script, run + ".rgs");
        const std::string err = testing::internal::GetCapturedStderr();
        app.Shutdown();
        Log::SetEcho(true);
        return "exit " + std::to_string(code) + " " + err + "\n" + out.str();
    }
    std::filesystem::path base;
};

TEST_F(DriverPaceTest, AScriptFedLineByLineWithPausesGivesTheSameDumpAsAtOnce) {
    // Past the loading screen's shortest wait, then again after a restart on the same data.
    const std::string script =
        "seconds 1.5\ndump GameLoader\nseconds 1.5\ndump\n"
        "restart\nseconds 1.5\ndump GameLoader\nseconds 1.5\ndump\n";
    std::istringstream atOnce(script);
    const std::string fast = Play(atOnce, "at-once");
    PausedLines lines(script, std::chrono::milliseconds(100));
    std::istream paused(&lines);
    const std::string slow = Play(paused, "paused");
    ASSERT_EQ(fast.substr(0, 7), "exit 0 ") << fast.substr(0, 400);
    EXPECT_NE(fast.find("\"HomeUI\""), std::string::npos) << "home is not reached in 3 s:\n" << fast.substr(0, 1500);
    EXPECT_TRUE(fast == slow) << "the two runs differ; at once:\n"
                              << fast.substr(0, 600) << "\nwith pauses:\n"
                              << slow.substr(0, 600);
}

}  // namespace
}  // namespace rungle::test
