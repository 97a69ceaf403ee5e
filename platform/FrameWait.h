#pragma once
// FrameWait: when the engine next needs a frame — now, after some real seconds, or not until an
// event comes (input, a resize, posted work). The engine's runners answer it and a backend's loop
// sleeps on it. Knows nothing of windows or clocks of its own: seconds count from the start of the
// last frame (Time::unscaledTime()).
#include <algorithm>

#include "platform/Time.h"

namespace rungle {

struct FrameWait {
    enum class Kind { Now, At, Event };
    Kind kind = Kind::Event;
    /// At: real seconds after the start of the last frame; 0 for Now. Typical: 0.1 to 5.
    double inSec = 0;

    static FrameWait Now() { return {Kind::Now, 0}; }
    static FrameWait Event() { return {Kind::Event, 0}; }
    /// A frame `sec` real seconds after the start of the last one; a time already past is Now.
    static FrameWait In(double sec) { return sec <= 0 ? Now() : FrameWait{Kind::At, sec}; }
    /// When the real clock reaches `realSec` (Time::realtimeSinceStartup's clock).
    static FrameWait AtRealTime(double realSec) { return In(realSec - Time::unscaledTime()); }
    /// When the game clock reaches `gameSec`, at today's time scale; never while it is 0.
    static FrameWait AtGameTime(double gameSec) {
        double left = gameSec - Time::time();
        if (left <= 0) return Now();
        return Time::timeScale() > 0 ? In(left / Time::timeScale()) : Event();
    }

    /// When `sec` more seconds of game time have passed (a timer counted down by deltaTime).
    static FrameWait AfterGameSeconds(double sec) { return AtGameTime(Time::time() + sec); }

    /// The sooner of the two waits.
    FrameWait Sooner(FrameWait other) const {
        if (kind == Kind::Now || other.kind == Kind::Event) return *this;
        if (other.kind == Kind::Now || kind == Kind::Event) return other;
        return In(std::min(inSec, other.inSec));
    }
    bool operator==(const FrameWait&) const = default;
};

}  // namespace rungle
