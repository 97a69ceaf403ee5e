#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/App.h"
#include "platform/Log.h"
#include "platform/backends/headless/Driver.h"

namespace rungle {
namespace {

struct DriverRun {
    int code;
    std::string out;
    std::string err;
};

DriverRun RunScript(const std::string& script) {
    // One folder per process: ctest runs test cases side by side.
    auto data = std::filesystem::temp_directory_path() / ("rungle-driver-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    App app({data.string(), {}, "Test", 1, true});
    Log::SetEcho(false);
    app.Boot();
    std::ostringstream out;
    Driver driver({[&] { app.Boot(); }, [&] { app.Shutdown(); }, nullptr}, 1.0f / 60, out);
    std::istringstream in(script);
    testing::internal::CaptureStderr();
    int code = driver.Run(in, "t.rgs");
    std::string err = testing::internal::GetCapturedStderr();
    app.Shutdown();
    Log::SetEcho(true);
    return {code, out.str(), err};
}

TEST(Driver, BadLinesAndFailedExpectationsStopWithTheLineNumber) {
    struct Case {
        const char* script;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\nfly away\n", 2, "t.rgs:2: unknown command 'fly'"},
        {"frames x\n", 2, "t.rgs:1: not a number: x"},
        {"# comment\n\ntap Nowhere\n", 1, "t.rgs:3: no object at 'Nowhere'"},
        {"frames 1\nexpect ButtonA clicks 3\n", 1, "t.rgs:2: expected clicks of 'ButtonA' to be \"3\", got \"0\""},
    };
    for (const auto& c : cases) {
        auto run = RunScript(c.script);
        EXPECT_EQ(run.code, c.code) << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << "stderr: " << run.err;
    }
}

TEST(Driver, DumpPrintsTheTreeAsJson) {
    auto run = RunScript("frames 1\ndump Canvas\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\"path\": \"Canvas/ButtonA\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"activeInHierarchy\": false"), std::string::npos);
    EXPECT_NE(run.out.find("\"class\": \"RectTransform\""), std::string::npos);
}

}  // namespace
}  // namespace rungle
