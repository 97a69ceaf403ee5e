#pragma once
// Log: the engine's debug log. Information, warning and error lines with a timestamp, written to
// the log file in the data folder and, as the entry point chooses, to the terminal. Tests can
// capture lines. Never shown on the game's screens.
//
// Levels: Info is for maintainers; Error is a fault the game survives; Warning is a line for the
// player, something they can act on (no sound device, a data folder that cannot be written). The
// desktop program echoes only warnings, each text once, so a player's terminal stays quiet.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rungle {

enum class LogLevel { Info, Warning, Error };

/// What reaches the terminal: every line (the headless driver), the player's warnings with each
/// text once (the desktop window), every warning and error line (a page's console, where
/// printing every line would cost each frame that logs), or nothing (--quiet). The log file
/// always gets every line.
enum class LogEcho { All, Warnings, Problems, Off };

struct LogLine {
    LogLevel level;
    double realSec;  ///< seconds since start on the engine's real-time clock
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Opens (appends to) the log file and writes into it the lines logged before (the last 256).
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    /// The path of the open log file; empty when none is open.
    static std::string FilePath();
    static void SetEcho(LogEcho echo);
    /// true: LogEcho::All, false: LogEcho::Off.
    static void SetEcho(bool echoToStderr);
    /// Where the terminal's lines go; stderr unless a test points it elsewhere.
    static void SetEchoStream(FILE* stream);
    /// The clock stamped on each line; the engine installs its real-time clock.
    static void SetClock(std::function<double()> realSecNow);

    /// Keeps every line in memory until StopCapture; for tests.
    static void StartCapture();
    static std::vector<LogLine> StopCapture();
    static const std::vector<LogLine>& Captured();
    static int ErrorCount();  ///< errors written since start (or since ResetErrorCount)
    static void ResetErrorCount();
};

/// printf-style formatting into a std::string, for log lines.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace rungle
