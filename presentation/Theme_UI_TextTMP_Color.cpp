#include "presentation/Theme_UI_TextTMP_Color.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "presentation/ThemeEntry.h"
#include "presentation/ThemeHandler.h"

namespace rungle {

void Theme_UI_TextTMP_Color::Awake() {
    cancelationToken.emplace();
}

void Theme_UI_TextTMP_Color::OnEnable() {
    listener_ = ThemeHandler::onThemeUpdated.Add([this](Theme theme, bool dark) { CheckTheme(theme, dark); });
    (void)CheckThemeManual(cancelationToken ? cancelationToken->Token() : CancellationToken::None());
}

void Theme_UI_TextTMP_Color::OnDisable() {
    ThemeHandler::onThemeUpdated.Remove(listener_);
    listener_ = 0;
    if (cancelationToken) cancelationToken->Cancel();
}

Task<> Theme_UI_TextTMP_Color::CheckThemeManual(CancellationToken token) {
    // A hide cancels the token before this object can go, so `this` is valid after each wait.
    while (!ThemeHandler::Instance) co_await DelayRealtime(0.1f, token);
    CheckTheme(ThemeHandler::Instance->currentTheme, ThemeHandler::Instance->isDarkMode);
}

void Theme_UI_TextTMP_Color::CheckTheme(Theme theme, bool isDarkMode) {
    const Color* value = ThemeEntry(dayModeColor, darkModeColor, theme, isDarkMode);
    if (!value || !mainText) return;
    mainText->color = *value;
}

void Theme_UI_TextTMP_Color::RemapReferences(const CloneMap& map) {
    mainText = map.MapComponent(mainText);
    cancelationToken.emplace();  // a copy must not cancel the original's waits, nor the reverse
}

}  // namespace rungle
