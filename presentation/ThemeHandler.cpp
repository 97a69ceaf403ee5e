#include "presentation/ThemeHandler.h"

#include "platform/Engine.h"

namespace rungle {
namespace {

const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] {
        ThemeHandler::Instance = nullptr;
        ThemeHandler::onThemeUpdated.Clear();
    });
    return true;
}();

}  // namespace

void ThemeHandler::Awake() {
    if (!Instance) Instance = this;
}

void ThemeHandler::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ThemeHandler::SetLook(Theme theme, bool darkMode) {
    currentTheme = theme;
    isDarkMode = darkMode;
    onThemeUpdated.Invoke(theme, darkMode);
}

}  // namespace rungle
