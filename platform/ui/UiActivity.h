#pragma once
// UiActivity: whether something on screen is moving — a tween, an animator clip, particles, a
// scroll coasting, a held press. The desktop loop redraws every frame while it is; an idle
// screen then costs almost nothing. Knows nothing of what moves.
#include "platform/Time.h"

namespace rungle {

class UiActivity {
public:
    /// Called by an element during a frame in which it animates.
    static void MarkBusy() { busyFrame_ = Time::frameCount(); }
    /// True when something animated in this frame or the one before.
    static bool Busy() { return busyFrame_ >= 0 && Time::frameCount() - busyFrame_ <= 1; }

private:
    static inline int busyFrame_ = -1;
};

}  // namespace rungle
