#pragma once
// Theme_UI_Image: swaps an image's picture to follow the look — one value per theme for the light mode and one per theme
// for the dark mode. Listens to ThemeHandler only while its object is shown; when shown it
// catches up with the current look (waiting 100 ms of real time at a time for the handler to exist),
// and hiding it cancels a catch-up still waiting. Knows nothing of what the element shows.
#include <optional>
#include <string>
#include <vector>

#include "platform/Callbacks.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Task.h"
#include "presentation/Theme.h"

namespace rungle {

class Image;

class Theme_UI_Image : public ComponentOf<Theme_UI_Image> {
public:
    Image* mainImage = nullptr;  ///< the element restyled; set by the scene
    std::vector<std::string> dayModeSprites;   ///< pictures by name; an empty name leaves the image undrawn, by theme index, light mode
    std::vector<std::string> darkModeSprites;  ///< the same for dark mode
    /// Cancels the pending catch-up; made when the component is created.
    std::optional<CancellationTokenSource> cancelationToken;

    /// Applies the entry for (theme, mode); a negative theme or one without an entry changes nothing.
    void CheckTheme(Theme theme, bool isDarkMode);

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> CheckThemeManual(CancellationToken token);
    CallbackId listener_ = 0;
};

}  // namespace rungle
