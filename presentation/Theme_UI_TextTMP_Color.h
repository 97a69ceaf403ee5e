#pragma once
// Theme_UI_TextTMP_Color: colours a text label to follow the look — one value per theme for the light mode and one per theme
// for the dark mode. Listens to ThemeHandler only while its object is shown; when shown it
// catches up with the current look (waiting 100 ms of real time at a time for the handler to exist),
// and hiding it cancels a catch-up still waiting. Knows nothing of what the element shows.
#include <optional>
#include <vector>

#include "platform/Callbacks.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Task.h"
#include "presentation/Theme.h"

namespace rungle {

class Text;

class Theme_UI_TextTMP_Color : public ComponentOf<Theme_UI_TextTMP_Color> {
public:
    Text* mainText = nullptr;  ///< the element restyled; set by the scene
    std::vector<Color> dayModeColor;   ///< text colours, by theme index, light mode
    std::vector<Color> darkModeColor;  ///< the same for dark mode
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
