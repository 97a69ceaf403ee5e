#pragma once
// CommandLine: the game's options, shared by every entry point (the desktop program, the
// headless driver under node, the page, which passes its address's query as options), and the
// runs that need no window: the headless driver and the notification list.
#include <string>

#include "app/App.h"

namespace rungle {

struct CommandLine {
    AppOptions app;
    bool headless = false;
    bool quiet = false;
    bool listNotifications = false;  ///< --notifications: print the schedule and end
    bool showAnalytics = false;      ///< --analytics: print the recorded events and end
    std::string script;  ///< empty: standard input
    float frameDtSec = 1.0f / 60.0f;
};

/// The options, the player's first, then those for looking into the data folder, then testing.
std::string UsageText();
/// "rungle 0.1.0" and a line end.
std::string VersionText();
/// Prints UsageText.
void Usage();
/// False (after a message) when the command line is malformed. --help and --version print their
/// text and end the process.
bool Parse(int argc, char** argv, CommandLine& cl);
/// Prints what the notification service holds for the data folder, earliest first, local time.
int ListNotifications(const CommandLine& cl);
/// Runs the driver script of `cl` with no window and no audio device; the process exit code.
int RunHeadless(const CommandLine& cl);

}  // namespace rungle
