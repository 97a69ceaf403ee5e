#pragma once
// AspectBand: sorts a screen into one of five bands by its width ÷ height, so the layout adapters
// can hold one value per band. Knows nothing of scene objects.
#include "platform/Math.h"

namespace rungle {

struct AspectBand {
    static constexpr int COUNT = 5;
    /// 0: 9:20 and taller (≤ 0.45); 1: 9:19 (≤ 0.47368422); 2: 9:18 (≤ 0.5); 3: 9:16 (≤ 0.5625);
    /// 4: wider, such as 3:4 tablets. Each bound belongs to its band. A screen with no height is 4.
    static int Of(Vec2 screenPx) {
        if (!(screenPx.y > 0)) return 4;
        float ratio = screenPx.x / screenPx.y;
        if (ratio <= 0.45f) return 0;
        if (ratio <= 0.47368422f) return 1;
        if (ratio <= 0.5f) return 2;
        if (ratio <= 0.5625f) return 3;
        return 4;
    }
};

}  // namespace rungle
