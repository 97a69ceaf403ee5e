#pragma once
// Theme_UI_Image: swaps an image's picture to follow the look — one value per theme for the light mode and one per
// theme for the dark mode. Listens to ThemeHandler only while its object is shown; when shown it
// catches up with the current look (waiting 100 ms of real time at a time for the handler to exist),
// and hiding it cancels a catch-up still waiting. Knows nothing of what the element shows.
#include <string>
#include <vector>
#include "presentation/ThemedElement.h"

namespace rungle {

class Image;

class Theme_UI_Image : public ThemedElement<Theme_UI_Image> {
public:
    Image* mainImage = nullptr;  ///< the element restyled; set by the scene
    std::vector<std::string> dayModeSprites;   ///< pictures by name, by theme index, light mode; an empty name leaves the image undrawn
    std::vector<std::string> darkModeSprites;  ///< the same for dark mode

    /// Applies the entry for (theme, mode); a negative theme or one without an entry changes nothing.
    void CheckTheme(Theme theme, bool isDarkMode);
    void RemapTarget(const CloneMap& map);

    static constexpr float kCatchUpWaitSec = 0.1f;
    static constexpr bool kFreshTokenOnShow = false;
};

}  // namespace rungle
