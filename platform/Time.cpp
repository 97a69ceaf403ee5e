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

void Time::Advance(float realDtSec) {
    // A long stall (a debugger, a suspended laptop) must not fast-forward the game by minutes.
    float dt = std::clamp(realDtSec, 0.0f, kMaxDeltaSec);
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    unscaledTime_.store(unscaledTime_.load(std::memory_order_relaxed) + dt, std::memory_order_relaxed);
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace rungle
