#pragma once
// Theme_UI_Image_Color: tints an image to follow the look — one value per theme for the light mode and one per
// theme for the dark mode, and in the high-contrast look its contrast colours and an outline.
// Listens to ThemeHandler only while its object is shown; when shown it
// catches up with the current look (waiting one frame at a time for the handler to exist),
// and hiding it cancels a catch-up still waiting. Knows nothing of what the element shows.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "presentation/ThemedElement.h"

namespace rungle {

class Image;

class Theme_UI_Image_Color : public ThemedElement<Theme_UI_Image_Color> {
public:
    Image* mainImage = nullptr;  ///< the element restyled; set by the scene
    std::vector<Color> dayModeSprites;   ///< tint colours, by theme index, light mode
    std::vector<Color> darkModeSprites;  ///< the same for dark mode
    /// The tints of the high-contrast look, by theme index; empty keeps the usual ones.
    std::vector<Color> contrastDaySprites, contrastDarkSprites;
    /// The border drawn over the image in the high-contrast look (a ring picture); none if empty.
    std::string outlinePicture;
    Color outlineDay{0, 0, 0, 1}, outlineDark = Color::White();

    /// Applies the entry for (theme, mode); a negative theme or one without an entry changes nothing.
    void CheckTheme(Theme theme, bool isDarkMode);
    void RemapTarget(const CloneMap& map);

    static constexpr float kCatchUpWaitSec = 0;
    static constexpr bool kFreshTokenOnShow = true;
};

}  // namespace rungle
