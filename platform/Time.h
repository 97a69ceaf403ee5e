#pragma once
// Time: the engine's clocks, read by game code and advanced only by the engine's frame.
// Game time is scaled by timeScale (0 stands it still); real time is not. In the headless driver
// both advance by a fixed frame time, so every run is reproducible. Nothing here reads a wall clock.

#include <atomic>

namespace rungle {

class Time {
public:
    /// Seconds of game time of this frame (real delta × timeScale). The real delta counts in full
    /// the part the loop spent in a sleep it planned; the rest is capped at kMaxDeltaSec.
    static float deltaTime() { return deltaTime_; }
    /// Seconds of real time of this frame, capped like deltaTime but not scaled.
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    /// Game seconds since start.
    static double time() { return time_; }
    /// Real seconds since start, as of the start of this frame.
    static double unscaledTime() { return unscaledTime_.load(std::memory_order_relaxed); }
    /// Real seconds since start; the same as unscaledTime in this engine.
    /// Safe to read from any thread: the log stamps lines of the word-list loader and service
    /// workers with it.
    static double realtimeSinceStartup() { return unscaledTime_.load(std::memory_order_relaxed); }
    static float timeScale() { return timeScale_; }
    /// Negative values are clamped to 0.
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    /// Frames started since boot; the first frame is 1.
    static int frameCount() { return frameCount_; }
    /// Seconds of game time per fixed step. 0.02.
    static float fixedDeltaTime() { return kFixedDeltaSec; }
    /// Frames per second the desktop loop aims at; 0 or less means the display's rate.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static constexpr float kFixedDeltaSec = 0.02f;
    static constexpr float kMaxDeltaSec = 1.0f / 3.0f;

private:
    friend class Engine;
    static void Reset();
    /// `plannedSec` of `realDtSec` went by in a sleep the loop planned (until the next frame due,
    /// input or posted work): counted in full. The rest (a long frame, a stall) is capped.
    static void Advance(double realDtSec, double plannedSec = 0);

    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline std::atomic<double> unscaledTime_{0};  ///< written by the main thread only
    static inline float timeScale_ = 1;
    static inline int frameCount_ = 0;
    static inline int targetFrameRate_ = 60;
};

}  // namespace rungle
