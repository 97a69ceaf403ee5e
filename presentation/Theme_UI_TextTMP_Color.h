#pragma once
// Theme_UI_TextTMP_Color: colours a text label to follow the look — one value per theme for the light mode and one per
// theme for the dark mode, and in the high-contrast look its contrast colours. Listens to ThemeHandler only while its object is shown; when shown it
// catches up with the current look (waiting 100 ms of real time at a time for the handler to exist),
// and hiding it cancels a catch-up still waiting. Knows nothing of what the element shows.
#include <vector>

#include "platform/Math.h"
#include "presentation/ThemedElement.h"

namespace rungle {

class Text;

class Theme_UI_TextTMP_Color : public ThemedElement<Theme_UI_TextTMP_Color> {
public:
    Text* mainText = nullptr;  ///< the element restyled; set by the scene
    std::vector<Color> dayModeColor;   ///< text colours, by theme index, light mode
    std::vector<Color> darkModeColor;  ///< the same for dark mode
    /// The colours of the high-contrast look, by theme index; empty keeps the usual ones.
    std::vector<Color> contrastDayColor, contrastDarkColor;

    /// Applies the entry for (theme, mode); a negative theme or one without an entry changes nothing.
    void CheckTheme(Theme theme, bool isDarkMode);
    void RemapTarget(const CloneMap& map);

    static constexpr float kCatchUpWaitSec = 0.1f;
    static constexpr bool kFreshTokenOnShow = false;
};

}  // namespace rungle
