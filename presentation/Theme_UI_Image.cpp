#include "presentation/Theme_UI_Image.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "presentation/ThemeEntry.h"

namespace rungle {

void Theme_UI_Image::CheckTheme(Theme theme, bool isDarkMode) {
    const std::string* value = ThemeEntry(dayModeSprites, darkModeSprites, theme, isDarkMode);
    if (!value || !mainImage) return;
    // The image is drawn only while it has a picture, so an empty entry hides it.
    mainImage->SetPicture(*value);
}

void Theme_UI_Image::RemapTarget(const CloneMap& map) { mainImage = map.MapComponent(mainImage); }

}  // namespace rungle
