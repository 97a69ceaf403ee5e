/*
 * Recolours the image and the text on one object: enabling subscribes to theme changes and paints
 * the current look at once, and disabling drops that subscription by the id kept from subscribing.
 */
#include "screens/ThemeTint.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/ThemeHandler.h"

namespace rungle {

void ThemeTint::OnEnable() {
    listener_ = ThemeHandler::onThemeUpdated.Add([this](Theme, bool darkMode) { Apply(darkMode); });
    Apply(ThemeHandler::IsDark());
}

void ThemeTint::OnDisable() { ThemeHandler::onThemeUpdated.Remove(listener_); }

void ThemeTint::Apply(bool darkMode) {
    const Color c = darkMode ? dark : light;
    if (auto* image = gameObject().GetComponent<Image>()) image->color = c;
    if (auto* text = gameObject().GetComponent<Text>()) text->color = c;
}

}  // namespace rungle
