#include "presentation/Theme_UI_Image_Color.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "presentation/ThemeEntry.h"
#include "presentation/ThemeHandler.h"

namespace rungle {

void Theme_UI_Image_Color::Awake() {
    if (!cancelationToken) cancelationToken.emplace();
}

void Theme_UI_Image_Color::OnEnable() {
    // A fresh source: the one cancelled at the last hide would end this catch-up at once.
    cancelationToken.emplace();
    listener_ = ThemeHandler::onThemeUpdated.Add([this](Theme theme, bool dark) { CheckTheme(theme, dark); });
    (void)CheckThemeManual(cancelationToken ? cancelationToken->Token() : CancellationToken::None());
}

void Theme_UI_Image_Color::OnDisable() {
    ThemeHandler::onThemeUpdated.Remove(listener_);
    listener_ = 0;
    if (cancelationToken) cancelationToken->Cancel();
}

Task<> Theme_UI_Image_Color::CheckThemeManual(CancellationToken token) {
    // A hide cancels the token before this object can go, so `this` is valid after each wait.
    while (!ThemeHandler::Instance) co_await Yield(token);
    CheckTheme(ThemeHandler::Instance->currentTheme, ThemeHandler::Instance->isDarkMode);
}

void Theme_UI_Image_Color::CheckTheme(Theme theme, bool isDarkMode) {
    const Color* value = ThemeEntry(dayModeSprites, darkModeSprites, theme, isDarkMode);
    if (!value || !mainImage) return;
    mainImage->color = *value;
}

void Theme_UI_Image_Color::RemapReferences(const CloneMap& map) {
    mainImage = map.MapComponent(mainImage);
    cancelationToken.emplace();  // a copy must not cancel the original's waits, nor the reverse
}

}  // namespace rungle
