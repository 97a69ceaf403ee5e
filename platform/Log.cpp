/*
 * Formats each message into one stamped line under a mutex and hands it on: to the terminal if the
 * echo setting allows, and to the open file or, while there is none, to a bounded queue. Opening a
 * file writes that queue out first, so early lines precede later ones. Capturing and error
 * counting see a message whatever the echo setting is.
 */
#include "platform/Log.h"

#include <cstdarg>
#include <deque>
#include <mutex>
#include <set>

namespace rungle {
namespace {

struct LogState {
    std::mutex mutex;  // the word-list loader and service workers log from their threads
    FILE* file = nullptr;
    std::string filePath;
    std::deque<std::string> early;  // lines logged before the file opened, written into it then
    LogEcho echo = LogEcho::All;
    FILE* echoStream = nullptr;     // null: stderr
    std::set<std::string> warned;   // warning texts the terminal has shown
    bool capturing = false;
    std::vector<LogLine> captured;
    int errors = 0;
    std::function<double()> clock;
};

LogState& TheLogState() {
    static LogState state;
    return state;
}

constexpr size_t EARLY_LINES_KEPT = 256;

const char* Tag(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "WARN ";
        case LogLevel::Error: return "ERROR";
        default: return "info ";
    }
}

/// The terminal's copy of a line, if the echo setting lets it through. Call with the lock held.
void Echo(LogState& s, LogLevel level, const std::string& stamped, std::string_view text) {
    FILE* out = s.echoStream ? s.echoStream : stderr;
    // Repeats are judged by the raw text, since differing stamps would make them look new. The
    // insertion into `warned` comes last, so a warning printed under All or Problems does not use
    // up its one showing under Warnings.
    if (s.echo == LogEcho::All || (s.echo == LogEcho::Problems && level != LogLevel::Info)) {
        std::fputs(stamped.c_str(), out);
    } else if (s.echo == LogEcho::Warnings && level == LogLevel::Warning && s.warned.emplace(text).second) {
        std::fprintf(out, "rungle: %.*s\n", int(text.size()), text.data());
    }
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = TheLogState();
    std::lock_guard lock(s.mutex);
    // The clock runs with the lock held, so it must not log: the mutex is not recursive. Until a
    // clock is set, lines are stamped 0.
    double now = s.clock ? s.clock() : 0.0;
    // A warning `disk full` at 1.5 s becomes `[    1.500] WARN  disk full`. The length is passed
    // because a string_view need not end in a null.
    std::string stamped = Format("[%9.3f] %s %.*s\n", now, Tag(level), int(text.size()), text.data());
    Echo(s, level, stamped, text);
    if (s.file) {
        std::fputs(stamped.c_str(), s.file);
        std::fflush(s.file);
    } else {
        s.early.push_back(stamped);
        if (s.early.size() > EARLY_LINES_KEPT) s.early.pop_front();
    }
    if (level == LogLevel::Error) ++s.errors;
    if (s.capturing) s.captured.push_back({level, now, std::string(text)});
}

bool Log::OpenFile(const std::string& path) {
    auto& s = TheLogState();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    // After a failed open the path is empty and the file null, so later lines queue in `early`
    // again.
    s.filePath = s.file ? path : std::string();
    if (!s.file) return false;
    for (auto& line : s.early) std::fputs(line.c_str(), s.file);
    s.early.clear();
    std::fflush(s.file);
    return true;
}

std::string Log::FilePath() {
    auto& s = TheLogState();
    std::lock_guard lock(s.mutex);
    return s.filePath;
}

void Log::CloseFile() {
    auto& s = TheLogState();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.filePath.clear();
}

void Log::SetEcho(LogEcho echo) {
    auto& s = TheLogState();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void Log::SetEcho(bool echoToStderr) { SetEcho(echoToStderr ? LogEcho::All : LogEcho::Off); }

void Log::SetEchoStream(FILE* stream) {
    auto& s = TheLogState();
    std::lock_guard lock(s.mutex);
    s.echoStream = stream;
}

void Log::SetClock(std::function<double()> realSecNow) {
    auto& s = TheLogState();
    std::lock_guard lock(s.mutex);
    s.clock = std::move(realSecNow);
}

void Log::StartCapture() {
    auto& s = TheLogState();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
    s.captured.clear();
}

std::vector<LogLine> Log::StopCapture() {
    auto& s = TheLogState();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
    // The move leaves the member's contents unspecified; StartCapture clears it before a new
    // capture.
    return std::move(s.captured);
}

const std::vector<LogLine>& Log::Captured() { return TheLogState().captured; }

int Log::ErrorCount() { return TheLogState().errors; }

void Log::ResetErrorCount() { TheLogState().errors = 0; }

std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out(n > 0 ? size_t(n) : 0, '\0');
    // The first pass only measured, on a copy because vsnprintf uses up its argument list. For
    // `%d` with 42, n is 2: the string holds 2 characters and this call gets 3, its null landing
    // on the string's own terminator. A formatting error gives an empty string.
    if (n > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    va_end(args);
    return out;
}

}  // namespace rungle
