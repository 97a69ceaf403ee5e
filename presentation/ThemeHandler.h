#pragma once
// ThemeHandler: holds the look (theme and dark mode) and announces every change. For now the
// look is set in code and announced; storing it and the restyling components come with the theme
// issue. Knows nothing of what restyles itself.
#include "platform/Callbacks.h"
#include "platform/Component.h"
#include "presentation/Theme.h"

namespace rungle {

class ThemeHandler : public ComponentOf<ThemeHandler> {
public:
    /// Set when the first handler wakes; cleared when it is destroyed and on engine shutdown.
    static inline ThemeHandler* Instance = nullptr;
    /// Called with (theme, dark mode) after every change. Cleared on engine shutdown.
    static inline CallbackList<Theme, bool> onThemeUpdated;

    Theme currentTheme = Theme::Normal;
    bool isDarkMode = false;

    /// Takes the new look and announces it.
    void SetLook(Theme theme, bool darkMode);
    /// Dark mode of the handler in the scene; false when there is none.
    static bool IsDark() { return Instance && Instance->isDarkMode; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rungle
