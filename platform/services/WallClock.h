#pragma once
// WallClock: the date and time for rules that span app runs (the time of the last interstitial).
// The desktop reads the system clock; the headless driver runs a virtual one that starts at
// 2026-01-01 00:00 UTC and follows the driver's real time, so scripts repeat. Times are written as
// "2026-01-01 00:01:30" (UTC, one fixed pattern whatever the device's language). Knows nothing of
// what the times mean.
#include <functional>
#include <optional>
#include <string>

namespace rungle {

class WallClock {
public:
    /// Seconds since 1970-01-01 UTC.
    static double NowSec();
    /// Replaces the clock (tests); null restores the default.
    static void SetSource(std::function<double()> nowSec);
    static std::string Format(double unixSec);
    /// Nullopt when the text is not in the pattern above.
    static std::optional<double> Parse(const std::string& text);
};

}  // namespace rungle
