#pragma once
// LocalClock: the device's local wall-clock time for the few things that need it (deadlines,
// notification fire times), and the conversions between local time and UTC. Game code takes a
// clock function so tests fix the time; this is the default one. Knows nothing of what the time
// is used for.
#include <cstdint>
#include <functional>

#include "text/Converter.h"

namespace rungle {

class LocalClock {
public:
    using Function = std::function<DateTime()>;

    /// Local time now. With the scene value "localClock" (e.g. --set "localClock=05012024 140000")
    /// the clock starts there and runs with the engine's real time, so a headless run repeats.
    static DateTime Now();
    /// The default clock as a function, for fields that hold one.
    static Function Default() { return [] { return Now(); }; }

    /// Milliseconds since 1970-01-01 UTC → local time, with the zone's offset at that moment.
    static DateTime FromUnixMs(std::int64_t unixMs);
    /// Local time → milliseconds since 1970-01-01 UTC (a time skipped by a clock change moves on).
    static std::int64_t ToUnixMs(DateTime local);
};

}  // namespace rungle
