/*
 * Turns the argument list into a CommandLine and carries out the runs that need no window. Parse
 * fills the structure option by option, and the caller then picks a run from its flags; --quiet
 * and --analytics are only recorded here. Two things bypass the structure: scene values go
 * straight to Application, and --help and --version end the process inside Parse.
 * ListNotifications reads the data folder without booting an App, while RunHeadless boots one,
 * feeds it a script and returns the driver's result as the exit code.
 */
#include "app/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Haptics.h"
#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backends/headless/Driver.h"
#include "platform/backends/headless/HeadlessAudio.h"
#include "platform/backends/headless/Screenshot.h"
#include "platform/notify/Notifications.h"
#include "text/Converter.h"
#include "services/LocalClock.h"

namespace rungle {

std::string UsageText() {
    return "usage: rungle [options]\n"
           "Without options the game opens in a window.\n"
           "\n"
           "  --data DIR           where progress, settings and rungle.log are kept\n"
           "                       (default $RUNGLE_DATA, else $XDG_DATA_HOME/rungle, else\n"
           "                       ~/.local/share/rungle)\n"
           "  --version            print the version and end\n"
           "  --help               print this text and end\n"
           "\n"
           "Looking into the data folder:\n"
           "  --notifications      list the scheduled notifications and end\n"
           "  --analytics          print the recorded analytics events and a summary, and end\n"
           "\n"
           "Testing and development (see docs/driver.md):\n"
           "  --headless           no window, no audio; run a driver script\n"
           "  --script FILE        the script to run (default: standard input)\n"
           "  --assets DIR         an asset folder searched before the game's own (repeatable)\n"
           "  --set NAME=VALUE     a scene value (for example isTest=1)\n"
           "  --scene NAME         the scene to start in\n"
           "  --seed N             seed of the game's random numbers\n"
           "  --frame-dt SEC       headless frame time (default 1/60)\n"
           "  --quiet              nothing on the terminal; the log file still gets every line\n";
}

// The line end belongs to the string because fputs, unlike puts, adds none.
std::string VersionText() { return "rungle " + Application::version() + "\n"; }

void Usage() { std::fputs(UsageText().c_str(), stdout); }

namespace {

/// A frame time in (0, 1] seconds, the whole text a number ("nan" compares false to both bounds).
bool ParseFrameDt(const char* text, float& out) {
    char* end = nullptr;
    const float sec = std::strtof(text, &end);
    // strtof stops at the first character it cannot use, so "0.5s" leaves end at the "s" and is
    // refused, and an empty text leaves end at its start. On refusal out keeps its earlier value.
    if (end == text || *end != '\0' || !(sec > 0 && sec <= 1)) {
        std::fprintf(stderr, "rungle: --frame-dt must be a number of seconds in (0, 1], got %s\n", text);
        return false;
    }
    out = sec;
    return true;
}

}  // namespace

// Reads from left to right and stops at the first malformed option, leaving those before it
// already applied to cl. A repeated option overwrites its earlier value, except --assets, which
// adds a folder each time.
bool Parse(int argc, char** argv, CommandLine& cl) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on to the argument it returns, so the loop does not read that value again as an
        // option; null when the option is the last argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--headless") cl.headless = true;
        else if (a == "--quiet") cl.quiet = true;
        else if (a == "--notifications") cl.listNotifications = true;
        else if (a == "--analytics") cl.showAnalytics = true;
        else if (a == "--help" || a == "-h") { Usage(); std::exit(0); }
        else if (a == "--version") { std::fputs(VersionText().c_str(), stdout); std::exit(0); }
        else if ((a == "--script" || a == "--data" || a == "--assets" || a == "--set" || a == "--scene" ||
                  a == "--seed" || a == "--frame-dt") && !(v = value())) {
            // Reached only when nothing follows the option. The test above has already stored the
            // value in v for the branches below.
            std::fprintf(stderr, "rungle: %s needs a value\n", a.c_str());
            return false;
        } else if (a == "--script") cl.script = v;
        else if (a == "--data") cl.app.dataFolder = v;
        else if (a == "--assets") cl.app.assetFolders.push_back(v);
        else if (a == "--scene") cl.app.startScene = v;
        else if (a == "--seed") cl.app.seed = unsigned(std::strtoul(v, nullptr, 10));
        else if (a == "--frame-dt") {
            if (!ParseFrameDt(v, cl.frameDtSec)) return false;
        }
        else if (a == "--set") {
            // Splits at the first equals sign: "a=b=c" sets a to "b=c", and "a=" sets an empty
            // value.
            const char* eq = std::strchr(v, '=');
            if (!eq) {
                std::fprintf(stderr, "rungle: --set wants NAME=VALUE, got %s\n", v);
                return false;
            }
            Application::SetSceneValue(std::string(v, eq), eq + 1);
        } else {
            std::fprintf(stderr, "rungle: unknown option %s (try --help)\n", a.c_str());
            return false;
        }
    }
    // App sees only its AppOptions, so the flag is copied there, after the loop so that the order
    // of the options does not matter.
    cl.app.headless = cl.headless;
    return true;
}

int ListNotifications(const CommandLine& cl) {
    // No App boots in this run, so the folder from --data has to be set here before the schedule
    // is read.
    if (!cl.app.dataFolder.empty()) Files::SetDataFolder(cl.app.dataFolder);
    auto list = Notifications::Scheduled();
    if (list.empty()) std::puts("no notifications scheduled");
    for (auto& n : list) {
        // The schedule counts in seconds and the clock takes milliseconds: 90 becomes 90000.
        std::string when = Converter::DateToString(LocalClock::FromUnixMs(n.fireUnixSec * 1000), "yyyy-MM-dd HH:mm:ss");
        std::printf("%d  %s  %s  %s  %s\n", n.id, when.c_str(), n.channel.c_str(), n.title.c_str(), n.text.c_str());
    }
    return 0;
}

int RunHeadless(const CommandLine& cl) {
    // A directory opens as a stream that reads nothing: the run would pass having done nothing.
    std::ifstream file;
    if (!cl.script.empty()) {
        if (!Files::IsDirectory(cl.script)) file.open(cl.script);
        // Catches both a directory, which was never opened, and a file that failed to open, before
        // any device is set or the game boots.
        if (!file.is_open()) {
            std::fprintf(stderr, "rungle: cannot read script %s%s\n", cl.script.c_str(),
                         Files::IsDirectory(cl.script) ? " (it is a directory)" : "");
            return 2;
        }
    }
    // A silent sound card and haptics that write what they were asked to play into the log.
    AudioMixer::Get().SetDevice(std::make_unique<HeadlessAudio>());
    Haptics::SetDevice(std::make_unique<HeadlessHaptics>());
    App app(cl.app);
    Log::StartCapture();
    // The hooks hold app by reference, so it must outlive the driver; a shutdown and boot through
    // them reuse the same options.
    DriverHooks hooks{[&] { app.Boot(); }, [&] { app.Shutdown(); },
                      [](const std::string& path) { return Screenshot::Save(path); },
                      [](Bitmap& frame) { return Screenshot::Render(frame); }};
    app.Boot();
    Driver driver(hooks, cl.frameDtSec, std::cout);
    // The result is kept until Shutdown has run, then returned.
    const int rc = cl.script.empty() ? driver.Run(std::cin, "stdin") : driver.Run(file, cl.script);
    app.Shutdown();
    return rc;
}

}  // namespace rungle
