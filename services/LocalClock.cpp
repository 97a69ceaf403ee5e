/*
 * Converts between Unix milliseconds and local wall time, using the system's zone rules for the
 * moment in question. Now() prefers a start time set by the scene and otherwise reads the system
 * clock.
 */
#include "services/LocalClock.h"

#include <cstdlib>
#include <ctime>

#include "platform/Application.h"
#include "platform/Time.h"

namespace rungle {

using namespace std::chrono;

DateTime LocalClock::Now() {
    std::string fixed = Application::SceneValue("localClock");
    if (!fixed.empty()) {
        DateTime start = Converter::StringToDate(fixed);
        // Pinned at a moment of the run (the driver's "clock"); a restart runs it from the start again.
        double sinceSec = std::atof(Application::SceneValue("localClockSinceSec", "0").c_str());
        const double nowSec = Time::realtimeSinceStartup();
        // With a start of 10:00:00, a pin at 30 s and 45 s elapsed, the clock shows 10:00:15. A
        // pin at 60 s lies ahead, becomes 0 and gives 10:00:45. The negated test also catches NaN.
        if (!(sinceSec >= 0 && sinceSec <= nowSec)) sinceSec = 0;
        if (start != Converter::MinDate())
            return start + milliseconds{std::int64_t((nowSec - sinceSec) * 1000.0)};
    }
    auto nowMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return FromUnixMs(nowMs);
}

DateTime LocalClock::FromUnixMs(std::int64_t unixMs) {
    // Rounds down before 1970 too: -1500 ms gives second -2, where plain division would give -1.
    std::int64_t sec = unixMs >= 0 ? unixMs / 1000 : -((-unixMs + 999) / 1000);
    std::time_t t = std::time_t(sec);
    std::tm parts{};
    localtime_r(&t, &parts);
    // tm_gmtoff is the zone's offset east of UTC at that moment, summer time included.
    return DateTime{milliseconds{unixMs + std::int64_t(parts.tm_gmtoff) * 1000}};
}

std::int64_t LocalClock::ToUnixMs(DateTime local) {
    auto dayPoint = floor<days>(local);
    year_month_day ymd{dayPoint};
    hh_mm_ss hms{floor<seconds>(local - dayPoint)};
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0.
    parts.tm_year = int(ymd.year()) - 1900;
    parts.tm_mon = int(unsigned(ymd.month())) - 1;
    parts.tm_mday = int(unsigned(ymd.day()));
    parts.tm_hour = int(hms.hours().count());
    parts.tm_min = int(hms.minutes().count());
    parts.tm_sec = int(hms.seconds().count());
    // -1 makes mktime work out whether summer time applies on that date.
    parts.tm_isdst = -1;
    std::time_t t = std::mktime(&parts);
    // mktime handles whole seconds only, so the remainder is added back.
    auto subMs = (local - floor<seconds>(local)).count();
    return std::int64_t(t) * 1000 + subMs;
}

}  // namespace rungle
