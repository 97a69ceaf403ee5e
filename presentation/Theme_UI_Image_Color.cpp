/*
 * Tints an image from the colour lists and, where one is configured, sets its outline in the same
 * restyle.
 */
#include "presentation/Theme_UI_Image_Color.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "presentation/ThemeEntry.h"

namespace rungle {

void Theme_UI_Image_Color::CheckTheme(Theme theme, bool isDarkMode) {
    const bool contrast = ThemeHandler::HighContrast();
    const Color* value =
        ThemeEntry(dayModeSprites, darkModeSprites, contrastDaySprites, contrastDarkSprites, theme, isDarkMode, contrast);
    if (!value || !mainImage) return;
    mainImage->color = *value;
    // Set in either look, so a change of contrast reaches the outline too, even when the usual
    // tint was kept.
    if (!outlinePicture.empty())
        mainImage->SetOutline(contrast ? outlinePicture : "", isDarkMode ? outlineDark : outlineDay);
}

void Theme_UI_Image_Color::RemapTarget(const CloneMap& map) { mainImage = map.MapComponent(mainImage); }

}  // namespace rungle
