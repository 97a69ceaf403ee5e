#include "platform/Time.h"

#include <algorithm>

namespace rungle {

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    targetFrameRate_ = 60;
}

void Time::Advance(float realDtSec) {
    // A long stall (a debugger, a suspended laptop) must not fast-forward the game by minutes.
    float dt = std::clamp(realDtSec, 0.0f, kMaxDeltaSec);
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += dt;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace rungle
