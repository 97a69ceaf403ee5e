// Opening an address on the desktop: xdg-open runs as a child, without a shell, and the game
// reaps it once it ends; the headless driver only records the address.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/Application.h"
#include "platform/Log.h"

namespace rungle::test {
namespace {

/// The processes this one started that have not been reaped, zombies included.
int Children() {
    int count = 0;
    for (auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "children");
        for (int pid; in >> pid;) ++count;
    }
    return count;
}

class OpenUrlTest : public ::testing::Test {
protected:
    OpenUrlTest() {
        // A stand-in xdg-open that writes its argument and ends at once.
        bin = std::filesystem::path(::testing::TempDir()) / ("rungle-xdg-" + std::to_string(::getpid()));
        std::filesystem::create_directories(bin);
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened\"\n";
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        ::setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);
        Application::SetUrlOpener(nullptr);
        Log::SetEcho(false);
    }
    ~OpenUrlTest() override {
        ::setenv("PATH", savedPath.c_str(), 1);
        Application::SetHeadless(false);
        Application::ResetRun();
        Log::SetEcho(true);
        std::filesystem::remove_all(bin);
    }
    std::filesystem::path bin;
    std::string savedPath;
};

TEST_F(OpenUrlTest, TheDesktopReapsEveryFinishedOpener) {
    ASSERT_EQ(Children(), 0);
    const std::string url = "https://example.org/a b;$(true)";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Application::OpenURL(url));
    // The children end at once; give the reaper up to five seconds of real time.
    for (int i = 0; i < 500 && Children() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Children(), 0) << "a finished xdg-open is left as a zombie";
    std::ifstream opened(bin / "opened");
    std::string got((std::istreambuf_iterator<char>(opened)), {});
    EXPECT_EQ(got, url) << "the address reaches xdg-open as one argument, untouched";
}

TEST_F(OpenUrlTest, TheHeadlessDriverOnlyRecords) {
    Application::SetHeadless(true);
    ASSERT_TRUE(Application::OpenURL("https://example.org/"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Children(), 0);
    EXPECT_FALSE(std::filesystem::exists(bin / "opened"));
    ASSERT_FALSE(Application::openedUrls().empty());
    EXPECT_EQ(Application::openedUrls().back(), "https://example.org/");
}

}  // namespace
}  // namespace rungle::test
