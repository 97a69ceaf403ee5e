#include "presentation/ThemeHandler.h"

#include <nlohmann/json.hpp>

#include "data/AccessPrefs.h"
#include "platform/Engine.h"
#include "platform/InstanceSlots.h"
#include "platform/Prefs.h"

namespace rungle {
void ThemeHandler::Awake() {
    if (!Instance) RegisterInstance(Instance, this);
}

void ThemeHandler::Start() {
    accessListener_ = AccessPrefs::onChanged.Add([this] { CheckContrast(); });
    CheckTheme();
}

bool ThemeHandler::HighContrast() { return Instance ? Instance->highContrast_ : AccessPrefs::HighContrast(); }

void ThemeHandler::CheckContrast() {
    // The other choices (shape marks, motion) fire the same signal and leave the colours alone.
    if (AccessPrefs::HighContrast() == highContrast_) return;
    highContrast_ = !highContrast_;
    onThemeUpdated.Invoke(currentTheme, isDarkMode);
}

void ThemeHandler::CheckTheme() {
    highContrast_ = AccessPrefs::HighContrast();
    currentTheme = static_cast<Theme>(Prefs::GetInt(THEME_KEY, 0));
    isDarkMode = Prefs::GetInt(MODE_KEY, 0) == 1;
    onThemeUpdated.Invoke(currentTheme, isDarkMode);
}

void ThemeHandler::SetTheme(int themeIndex) {
    Prefs::SetInt(THEME_KEY, themeIndex);
    // Until the posted work runs, currentTheme keeps the old index: a SetDarkMode meanwhile
    // announces the old theme, and this one then announces the new theme with the stored mode.
    if (Engine* engine = Engine::CurrentOrNull())
        engine->Post([] {
            if (Instance) Instance->CheckTheme();
        });
}

void ThemeHandler::SetDarkMode(bool darkMode) {
    Prefs::SetInt(MODE_KEY, darkMode ? 1 : 0);
    if (!Instance) return;
    Instance->isDarkMode = darkMode;
    onThemeUpdated.Invoke(Instance->currentTheme, Instance->isDarkMode);
}

void ThemeHandler::SetLook(Theme theme, bool darkMode) {
    Prefs::SetInt(THEME_KEY, int(theme));
    Prefs::SetInt(MODE_KEY, darkMode ? 1 : 0);
    currentTheme = theme;
    isDarkMode = darkMode;
    onThemeUpdated.Invoke(theme, darkMode);
}

void ThemeHandler::Describe(nlohmann::json& out) const {
    out["theme"] = int(currentTheme);
    out["dark"] = isDarkMode;
    out["highContrast"] = highContrast_;
}

}  // namespace rungle
