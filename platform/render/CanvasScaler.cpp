#include "platform/render/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace rungle {

CanvasScaler CanvasScaler::Fit(int windowWidthPx, int windowHeightPx, float referenceWidth,
                               float referenceHeight) {
    if (windowWidthPx <= 0 || windowHeightPx <= 0 || referenceWidth <= 0 || referenceHeight <= 0)
        return {0.0f, {}};
    float scale =
        std::min(float(windowWidthPx) / referenceWidth, float(windowHeightPx) / referenceHeight);
    // Whole-pixel offsets keep the canvas edge and pixel-aligned art crisp.
    Vec2 offset{std::floor((float(windowWidthPx) - referenceWidth * scale) * 0.5f),
                std::floor((float(windowHeightPx) - referenceHeight * scale) * 0.5f)};
    return {scale, offset};
}

Vec2 CanvasScaler::ToReference(Vec2 windowPx) const {
    if (scale <= 0.0f) return {};
    return {(windowPx.x - offsetPx.x) / scale, (windowPx.y - offsetPx.y) / scale};
}

RectI CanvasScaler::ViewportPx(float referenceWidth, float referenceHeight) const {
    return {int(offsetPx.x), int(offsetPx.y), int(std::lround(referenceWidth * scale)),
            int(std::lround(referenceHeight * scale))};
}

}  // namespace rungle
