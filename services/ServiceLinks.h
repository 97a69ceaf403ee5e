#pragma once
// ServiceLinks: the calls this subsystem makes into classes that other parts of the game own and
// that may not be in the build yet — the app controller, the loading scene, the message popup,
// the sound manager's advertisement muting. Each link has a safe
// default; the owning class sets it when it wakes (or it is wired here once that class lands),
// and everything is reset on engine shutdown. Knows nothing of how the other side works.
#include <functional>
#include <string>

namespace rungle {

struct ServiceLinks {
    /// App controller (`Controller.Instance` exists). Default: none yet, so the fetch-done
    /// notice waits frame by frame.
    static inline std::function<bool()> appControllerExists;
    /// `Controller.FetchFirebaseDone()`: grants the starting coins once.
    static inline std::function<void()> fetchFirebaseDone;
    /// `Controller.isTest`. Default: the scene value isTest=1.
    static inline std::function<bool()> isTest;
    /// `GameLoader.isLoadingDone`. Default: true (no loading scene holds the banner back).
    static inline std::function<bool()> isLoadingDone;
    /// The message popup with a text. Default: an information line.
    static inline std::function<void(const std::string&)> showMessage;
    /// `SoundManager.SetMusicAndSoundAds(on)`. Default: an information line until the sound
    /// manager offers it.
    static inline std::function<void(bool on)> setMusicAndSoundAds;
    /// The theme switcher's `SetTheme(index)`. Default: the theme handler's look, if one exists.
    static inline std::function<void(int index)> setTheme;

    // Callers use these; each falls back to the default above.
    static bool AppControllerExists();
    static void FetchFirebaseDone();
    static bool IsTest();
    static bool IsLoadingDone();
    static void ShowMessage(const std::string& text);
    static void SetMusicAndSoundAds(bool on);
    /// Internet reachability and the internet check, from Connectivity.
    static bool IsReachable();
    static void CheckInternet();
    static void SetTheme(int index);
};

}  // namespace rungle
