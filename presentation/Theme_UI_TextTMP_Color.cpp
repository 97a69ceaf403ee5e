/*
 * Colours a label from the list that fits the theme, mode and contrast.
 */
#include "presentation/Theme_UI_TextTMP_Color.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "presentation/ThemeEntry.h"

namespace rungle {

void Theme_UI_TextTMP_Color::CheckTheme(Theme theme, bool isDarkMode) {
    // A contrast list too short for the theme yields null, not the usual colour; only an empty one
    // falls back.
    const Color* value = ThemeEntry(dayModeColor, darkModeColor, contrastDayColor, contrastDarkColor, theme, isDarkMode,
                                    ThemeHandler::HighContrast());
    if (!value || !mainText) return;
    mainText->color = *value;
}

void Theme_UI_TextTMP_Color::RemapTarget(const CloneMap& map) { mainText = map.MapComponent(mainText); }

}  // namespace rungle
