#include "platform/Time.h"

#include <algorithm>

namespace rungle {

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    time_ = 0;
    unscaledTime_.store(0, std::memory_order_relaxed);
    timeScale_ = 1;
    frameCount_ = 0;
    targetFrameRate_ = 60;
}

void Time::Advance(double realDtSec, double plannedSec) {
    // A long stall (a debugger, a window held by its title bar) must not fast-forward the game by
    // minutes; a sleep the loop chose because nothing was due loses none of its time, or the timers
    // it slept for would come out late and the game clock would fall behind the real one.
    const double real = realDtSec >= 0 ? realDtSec : 0;  // NaN too: no time
    const double planned = std::clamp(plannedSec >= 0 ? plannedSec : 0, 0.0, real);
    const float dt = float(planned + std::min(real - planned, double(kMaxDeltaSec)));
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    unscaledTime_.store(unscaledTime_.load(std::memory_order_relaxed) + dt, std::memory_order_relaxed);
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace rungle
