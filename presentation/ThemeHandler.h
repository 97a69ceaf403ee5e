#pragma once
// ThemeHandler: holds the look — a theme chosen remotely ("Theme_UI", default Normal) and the
// player's dark mode ("Theme_Mode_UI", 1 dark, anything else light) — stores both and announces
// every change to `onThemeUpdated`. A new theme is announced on posted work after the call; dark
// mode within it. The player's high-contrast look (AccessPrefs) is part of the look too: a change
// of it is announced like a change of mode, and the listeners ask HighContrast() as they restyle.
// Knows nothing of what restyles itself: listeners add and remove themselves.
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Signal.h"
#include "presentation/Theme.h"

namespace rungle {

class ThemeHandler : public ComponentOf<ThemeHandler> {
public:
    static constexpr const char* THEME_KEY = "Theme_UI";
    static constexpr const char* MODE_KEY = "Theme_Mode_UI";

    /// Set when the first handler is created; cleared when it is destroyed and on engine shutdown.
    static inline ThemeHandler* Instance = nullptr;
    /// Called with (theme, dark mode) after every change. Cleared on engine shutdown.
    static inline Signal<ThemeHandler, Theme, bool> onThemeUpdated;

    /// May hold an index beyond the named themes (a remote value of 2): elements without an
    /// entry for it keep their look.
    Theme currentTheme = Theme::Normal;
    bool isDarkMode = false;

    /// Reloads both keys and announces them.
    void CheckTheme();
    /// Stores the theme at once; reloads and announces it on the main thread's posted work.
    static void SetTheme(int themeIndex);
    /// Stores the mode and announces it with the current theme, within the call.
    static void SetDarkMode(bool darkMode);

    /// Stores and announces both at once; for code that sets the whole look (a test scene).
    void SetLook(Theme theme, bool darkMode);
    /// Dark mode of the handler in the scene; false when there is none.
    static bool IsDark() { return Instance && Instance->isDarkMode; }
    /// The current theme; Normal before the handler exists.
    static Theme CurrentTheme() { return Instance ? Instance->currentTheme : Theme::Normal; }
    /// The high-contrast look: stronger colours and a border on every tile. The stored choice
    /// before the handler exists.
    static bool HighContrast();

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    /// Announces the look again when the player's high-contrast choice changed.
    void CheckContrast();

    bool highContrast_ = false;
    Connection accessListener_;
};

}  // namespace rungle
