#pragma once
// Application: what the app knows of its platform — focus, pause and low-memory events, its
// version, opening a URL safely, the screen and its safe area, and scene values given on the
// command line (--set NAME=VALUE) for values a scene leaves open (a test switch).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Signal.h"
#include "platform/Math.h"

namespace rungle {

class Application {
public:
    static std::string version();
    /// Low-memory warnings from the system.
    static Signal<Application>& lowMemory();
    /// Announces a low-memory warning; for backends and the headless driver.
    static void SendLowMemory() { lowMemory().Invoke(); }

    /// Opens http, https and app-settings: addresses with the system's opener; anything else is
    /// refused and logged. Returns whether the address was handed on.
    static bool OpenURL(const std::string& url);
    /// Where OpenURL hands addresses on; the desktop runs xdg-open, the headless driver records.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
    static const std::vector<std::string>& openedUrls();

    /// Screen size in pixels and the safe area inside it (y up, as in layout).
    static Vec2 screenSize();
    static Rect safeArea();
    static void SetScreen(Vec2 sizePx, Rect safeAreaPx);

    /// A scene value from --set; `fallback` when not given.
    static std::string SceneValue(const std::string& name, const std::string& fallback = "");
    static void SetSceneValue(const std::string& name, const std::string& value);
    static bool isHeadless();
    static void SetHeadless(bool headless);

    /// Clears the per-run state (opened URLs); scene values and screen stay.
    static void ResetRun();
};

/// The engine's random numbers: one seedable generator, so a headless run with a seed repeats.
class Random {
public:
    static void Seed(unsigned seed);
    /// An integer in [0, n); 0 when n <= 0.
    static int Range(int n);
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [0, 1).
    static float Value();
};

}  // namespace rungle
