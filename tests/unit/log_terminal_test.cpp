#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Log.h"

using namespace rungle;

namespace {

/// Points the terminal at a temporary file for one test and reads back what reached it.
class TerminalCapture {
public:
    explicit TerminalCapture(LogEcho echo) : file_(std::tmpfile()) {
        Log::SetEchoStream(file_);
        Log::SetEcho(echo);
    }
    ~TerminalCapture() {
        Log::SetEcho(true);
        Log::SetEchoStream(nullptr);
        std::fclose(file_);
    }
    std::string Text() {
        std::fflush(file_);
        std::rewind(file_);
        std::string out;
        char buf[256];
        while (std::fgets(buf, sizeof buf, file_)) out += buf;
        return out;
    }

private:
    FILE* file_;
};

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

// The desktop window's terminal: only warnings, each text once, no stamp; the driver's: every
// line; --quiet: nothing.
TEST(LogTerminal, EchoSettingChoosesWhatTheTerminalShows) {
    struct Case {
        LogEcho echo;
        const char* want;
    } cases[] = {
        {LogEcho::Warnings, "rungle: no sound device\nrungle: data folder is read-only\n"},
        {LogEcho::Off, ""},
    };
    for (const Case& c : cases) {
        TerminalCapture terminal(c.echo);
        Log::Info("Ping Host: 1.1.1.1");
        Log::Warning("no sound device");
        Log::Error("mediation: no app key configured");
        Log::Warning("no sound device");
        Log::Warning("data folder is read-only");
        EXPECT_EQ(terminal.Text(), c.want) << "echo " << int(c.echo);
    }
    TerminalCapture terminal(LogEcho::All);
    Log::Info("Ping Host: 1.1.1.1");
    Log::Warning("no sound device 2");
    Log::Error("mediation: no app key configured");
    std::string all = terminal.Text();
    EXPECT_EQ(Count(all, "\n"), 3u) << all;
    EXPECT_NE(all.find("info  Ping Host"), std::string::npos) << all;
    EXPECT_NE(all.find("WARN  no sound device 2"), std::string::npos) << all;
    EXPECT_NE(all.find("ERROR mediation"), std::string::npos) << all;

    // A page's console: every warning and error, stamped; no information line.
    TerminalCapture console(LogEcho::Problems);
    Log::Info("SFX keyboard");
    Log::Warning("no sound device 3");
    Log::Warning("no sound device 3");
    Log::Error("render: no WebGL");
    std::string problems = console.Text();
    EXPECT_EQ(Count(problems, "\n"), 3u) << problems;
    EXPECT_EQ(problems.find("SFX keyboard"), std::string::npos) << problems;
    EXPECT_NE(problems.find("ERROR render: no WebGL"), std::string::npos) << problems;
}

// Lines logged before the log file opens (the display and the sound device come up first) are
// in the file once it does, and every level reaches the file whatever the terminal shows.
TEST(LogTerminal, TheFileGetsEveryLineIncludingThoseBeforeItOpened) {
    auto path = std::filesystem::temp_directory_path() / "rungle-log-terminal-test.log";
    std::filesystem::remove(path);
    TerminalCapture terminal(LogEcho::Warnings);
    Log::Info("before the file: ALSA lib cannot find card '0'");
    ASSERT_TRUE(Log::OpenFile(path.string()));
    EXPECT_EQ(Log::FilePath(), path.string());
    Log::Info("ADADAD:2,15,35,60,100");
    Log::Warning("no sound device, after");
    Log::CloseFile();
    EXPECT_EQ(Log::FilePath(), "");
    std::ifstream in(path);
    std::stringstream file;
    file << in.rdbuf();
    EXPECT_NE(file.str().find("info  before the file: ALSA lib"), std::string::npos) << file.str();
    EXPECT_NE(file.str().find("info  ADADAD"), std::string::npos) << file.str();
    EXPECT_NE(file.str().find("WARN  no sound device, after"), std::string::npos) << file.str();
    EXPECT_EQ(terminal.Text(), "rungle: no sound device, after\n");
    std::filesystem::remove(path);
}
