#include "platform/Log.h"

#include <cstdarg>
#include <mutex>

namespace rungle {
namespace {

struct LogState {
    std::mutex mutex;  // the word-list loader and service workers log from their threads
    FILE* file = nullptr;
    bool echo = true;
    bool capturing = false;
    std::vector<LogLine> captured;
    int errors = 0;
    std::function<double()> clock;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    double now = s.clock ? s.clock() : 0.0;
    const char* tag = level == LogLevel::Error ? "ERROR" : "info ";
    if (s.echo) std::fprintf(stderr, "[%9.3f] %s %.*s\n", now, tag, int(text.size()), text.data());
    if (s.file) {
        std::fprintf(s.file, "[%9.3f] %s %.*s\n", now, tag, int(text.size()), text.data());
        std::fflush(s.file);
    }
    if (level == LogLevel::Error) ++s.errors;
    if (s.capturing) s.captured.push_back({level, now, std::string(text)});
}

bool Log::OpenFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetEcho(bool echoToStderr) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echoToStderr;
}

void Log::SetClock(std::function<double()> realSecNow) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.clock = std::move(realSecNow);
}

void Log::StartCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
    s.captured.clear();
}

std::vector<LogLine> Log::StopCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
    return std::move(s.captured);
}

const std::vector<LogLine>& Log::Captured() { return State().captured; }

int Log::ErrorCount() { return State().errors; }

void Log::ResetErrorCount() { State().errors = 0; }

std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out(n > 0 ? size_t(n) : 0, '\0');
    if (n > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    va_end(args);
    return out;
}

}  // namespace rungle
