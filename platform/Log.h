#pragma once
// Log: the engine's debug log. Information and error lines with a timestamp, written to stderr
// and to a log file in the data folder. Tests can capture lines. Never shown to the player.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rungle {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    double realSec;  ///< seconds since start on the engine's real-time clock
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Opens (appends to) the log file; lines go to stderr alone until then.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    /// Lines on stderr can be silenced (the driver's --quiet); the file still gets them.
    static void SetEcho(bool echoToStderr);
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
