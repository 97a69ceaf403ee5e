#include "presentation/Theme_UI_Image.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "presentation/ThemeEntry.h"
#include "presentation/ThemeHandler.h"

namespace rungle {

void Theme_UI_Image::Awake() {
    cancelationToken.emplace();
}

void Theme_UI_Image::OnEnable() {
    listener_ = ThemeHandler::onThemeUpdated.Add([this](Theme theme, bool dark) { CheckTheme(theme, dark); });
    (void)CheckThemeManual(cancelationToken ? cancelationToken->Token() : CancellationToken::None());
}

void Theme_UI_Image::OnDisable() {
    ThemeHandler::onThemeUpdated.Remove(listener_);
    listener_ = 0;
    if (cancelationToken) cancelationToken->Cancel();
}

Task<> Theme_UI_Image::CheckThemeManual(CancellationToken token) {
    // A hide cancels the token before this object can go, so `this` is valid after each wait.
    while (!ThemeHandler::Instance) co_await DelayRealtime(0.1f, token);
    CheckTheme(ThemeHandler::Instance->currentTheme, ThemeHandler::Instance->isDarkMode);
}

void Theme_UI_Image::CheckTheme(Theme theme, bool isDarkMode) {
    const std::string* value = ThemeEntry(dayModeSprites, darkModeSprites, theme, isDarkMode);
    if (!value || !mainImage) return;
    // The image is drawn only while it has a picture, so an empty entry hides it.
    mainImage->SetPicture(*value);
}

void Theme_UI_Image::RemapReferences(const CloneMap& map) {
    mainImage = map.MapComponent(mainImage);
    cancelationToken.emplace();  // a copy must not cancel the original's waits, nor the reverse
}

}  // namespace rungle
