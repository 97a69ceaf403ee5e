#pragma once
// ScaleCustom2: when its object starts, sorts the screen into its aspect band (AspectBand) and
// applies that band's scale and anchored position, then the band's values of a SupportRectTransform
// on the same object. Knows nothing of what the element shows.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace rungle {

class ScaleCustom2 : public ComponentOf<ScaleCustom2> {
public:
    bool bChangePosition = false;  ///< apply `positions`
    bool bScale = false;           ///< apply `scales`
    std::vector<Vec3> positions;   ///< anchored position per band (five entries), reference units
    std::vector<Vec3> scales;      ///< local scale per band (five entries); z has no effect in flat layout

    /// Applies the values of `band` (0-4) to the object; Start calls it with the screen's band.
    void Apply(int band);

protected:
    void Start() override;
};

}  // namespace rungle
