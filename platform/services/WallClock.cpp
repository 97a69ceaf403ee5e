/*
 * Supplies the current time from one of three sources and converts times to and from fixed UTC
 * text. A source given to SetSource wins over the headless clock, which wins over the system
 * clock, and engine shutdown clears it.
 */
#include "platform/services/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Time.h"

namespace rungle {
namespace {

std::function<double()>& Source() {
    static std::function<double()> source;
    return source;
}

const bool kWallClockResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { Source() = nullptr; });
    return true;
}();

constexpr double kHeadlessStartSec = 1767225600;  // 2026-01-01 00:00:00 UTC

}  // namespace

double WallClock::NowSec() {
    if (Source()) return Source()();
    if (Application::isHeadless()) return kHeadlessStartSec + Time::realtimeSinceStartup();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void WallClock::SetSource(std::function<double()> nowSec) { Source() = std::move(nowSec); }

std::string WallClock::Format(double unixSec) {
    // Drops the fraction: 1767225690.9 gives "2026-01-01 00:01:30".
    std::time_t t = std::time_t(unixSec);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

std::optional<double> WallClock::Parse(const std::string& text) {
    std::tm tm{};
    char tail = 0;
    // The final %c catches trailing text: one extra character makes seven conversions, so exactly
    // six means nothing followed the seconds.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &tail) != 6)
        return std::nullopt;
    // tm counts years from 1900 and months from 0, so 2026-01 becomes 126 and 0.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return double(timegm(&tm));
}

}  // namespace rungle
