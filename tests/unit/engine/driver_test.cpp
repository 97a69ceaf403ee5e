/*
 * Runs short scripts through the headless Driver in a booted App and checks the exit code, the
 * output and the text on stderr. RunScript sets up and tears down an App for each script and hands
 * back a DriverRun, so the tests are mostly tables of a script line and the message it must give.
 * Code 2 goes with a line that cannot be read or carries a bad value, 1 with a line whose object
 * or expectation did not hold, and 0 with a script that ran through. The CommandLine test skips
 * RunScript and calls Parse and RunHeadless directly.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/App.h"
#include "app/CommandLine.h"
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
    // Scripts run one after another in a process share this folder, so what an earlier one left
    // must go before the App starts.
    std::filesystem::remove_all(data);
    App app({data.string(), {}, "Test", 1, true});
    Log::SetEcho(false);
    app.Boot();
    std::ostringstream out;
    // The callbacks hold app by reference, so app is declared first and outlives the driver.
    Driver driver({[&] { app.Boot(); }, [&] { app.Shutdown(); }, nullptr, nullptr}, 1.0f / 60, out);
    std::istringstream in(script);
    // Capturing starts after Boot and ends before Shutdown, so err holds only what the run itself
    // wrote. gtest allows one stderr capture at a time, so each must be ended before the next
    // begins.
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
        {"type\n", 2, "t.rgs:1: type needs 1 argument(s)"},
        {"type co-t\n", 2, "t.rgs:1: type takes letters and digits, got '-' in co-t"},
        {"type cost return\n", 2, "t.rgs:1: type takes one word"},
        {"pref set GEM int\n", 2, "t.rgs:1: pref set KEY int|float|string VALUE"},
        {"key shift+\n", 2, "t.rgs:1: unknown key shift+"},
        {"key shift+tub\n", 2, "t.rgs:1: unknown key shift+tub"},
        {"frames 1\nexpect-focused ButtonA\n", 1, "t.rgs:2: expected the focus on 'ButtonA', got 'none'"},
    };
    for (const auto& c : cases) {
        auto run = RunScript(c.script);
        EXPECT_EQ(run.code, c.code) << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << "stderr: " << run.err;
    }
}

// Values no command can run on: each stops the script with a clear message, never a hang, an
// overflow or a success that stored something else.
TEST(Driver, ValuesOutOfRangeAreRefusedWithAMessage) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The limits come from different sides: 1e39 is past the largest float (about 3.4e38), 1e20 is
    // past a 32-bit int, and 2.5 fits the int range but is not whole.
    const Case cases[] = {
        {"seconds inf", "not a finite number: inf"},
        {"seconds 1e12", "seconds must be between 0 and 86400"},
        {"realseconds -1", "seconds must be between"},
        {"frames 1e20", "a frame count must be between"},
        {"frames nan", "not a finite number: nan"},
        {"timescale 1e9", "the time scale must be between 0 and 100"},
        {"timescale nan", "not a finite number"},
        {"pref set GEM int 1e20", "an int preference must be between"},
        {"pref set GEM int 2.5", "an int preference must be a whole number"},
        {"pref set GEM float 1e39", "a float preference must be between"},
    };
    for (const auto& c : cases) {
        // The second line is a tripwire: if the bad line were let through, "GEM =" would show up
        // in the output.
        auto run = RunScript(std::string(c.line) + "\npref get GEM\n");
        EXPECT_EQ(run.code, 2) << c.line << "\nstderr: " << run.err;
        EXPECT_NE(run.err.find(std::string("t.rgs:1: ") + c.message), std::string::npos) << "stderr: " << run.err;
        EXPECT_EQ(run.out.find("GEM ="), std::string::npos) << c.line << ": the script stopped at the bad line";
    }
    // The lowest 32-bit int sits right on the limit, so a range check that is one too strict fails
    // here.
    auto run = RunScript("pref set GEM int -2147483648\npref get GEM\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("GEM = -2147483648"), std::string::npos) << "the int range itself is kept";
}

TEST(CommandLine, AFrameTimeThatIsNotInRangeOrAScriptThatIsADirectoryIsRefused) {
    for (const char* dt : {"nan", "0", "-1", "2", "0.5x", ""}) {
        // argv needs writable char pointers, so the strings own the buffers and must live until
        // Parse returns.
        std::string a0 = "rungle", a1 = "--frame-dt", a2 = dt;
        char* argv[] = {a0.data(), a1.data(), a2.data()};
        CommandLine cl;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Parse(3, argv, cl)) << "--frame-dt " << dt;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("--frame-dt must be"), std::string::npos) << dt;
    }
    CommandLine cl;
    cl.script = std::filesystem::temp_directory_path().string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunHeadless(cl), 2) << "a directory runs nothing: that is no pass";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is a directory"), std::string::npos);
}

TEST(Driver, DumpPrintsTheTreeAsJson) {
    auto run = RunScript("frames 1\ndump Canvas\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\"path\": \"Canvas/ButtonA\""), std::string::npos) << run.out;
    // This check and the next need just one match anywhere in the dump: an inactive object and a
    // RectTransform.
    EXPECT_NE(run.out.find("\"activeInHierarchy\": false"), std::string::npos);
    EXPECT_NE(run.out.find("\"class\": \"RectTransform\""), std::string::npos);
}

}  // namespace
}  // namespace rungle
