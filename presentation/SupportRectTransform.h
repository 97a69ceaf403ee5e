#pragma once
// SupportRectTransform: per-aspect-band anchored positions, sizes and scales for one element,
// applied by ScaleCustom2 on the same object once the band is known. Knows nothing of the screen.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace rungle {

class RectTransform;

class SupportRectTransform : public ComponentOf<SupportRectTransform> {
public:
    /// The element to adapt; the object's own rectangle when null, looked up at first use.
    RectTransform* rectTransform = nullptr;
    bool isChangePosition = false;
    bool isChangeSize = false;
    bool isChangeScale = false;
    std::vector<Vec2> positions;  ///< anchored position per band, reference units
    std::vector<Vec2> sizes;      ///< size delta per band, reference units
    std::vector<Vec2> scales;     ///< x and y scale per band

    /// Each applies its array's entry for `index` when its flag is set and the entry exists;
    /// otherwise nothing.
    void CheckPosition(int index);
    void CheckScale(int index);
    void CheckSize(int index);

    void RemapReferences(const class CloneMap& map) override;

private:
    RectTransform* Target();
};

}  // namespace rungle
