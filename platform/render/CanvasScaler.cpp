#include "platform/render/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"

namespace rungle {

Vec2 CanvasScaler::CanvasFor(Vec2 screenPx) {
    if (!(screenPx.x > 0) || !(screenPx.y > 0)) return {REFERENCE_WIDTH, REFERENCE_HEIGHT};
    // Grow the side the screen has more of, so the reference always fits whole and nothing shrinks.
    if (screenPx.y * REFERENCE_WIDTH > screenPx.x * REFERENCE_HEIGHT)
        return {REFERENCE_WIDTH, REFERENCE_WIDTH * screenPx.y / screenPx.x};
    return {REFERENCE_HEIGHT * screenPx.x / screenPx.y, REFERENCE_HEIGHT};
}

Vec2 CanvasScaler::Canvas() { return CanvasFor(Application::screenSize()); }

CanvasScaler CanvasScaler::Fit(int windowWidthPx, int windowHeightPx, float referenceWidth,
                               float referenceHeight) {
    if (windowWidthPx <= 0 || windowHeightPx <= 0 || referenceWidth <= 0 || referenceHeight <= 0)
        return {0.0f, {}};
    float scale =
        std::min(float(windowWidthPx) / referenceWidth, float(windowHeightPx) / referenceHeight);
    // Whole-pixel offsets keep the canvas edge and pixel-aligned art crisp. The slack forgives the
    // float error of a canvas that has the window's own shape (1440 * (1536 / 1440) is not 1536).
    constexpr float SLACK_PX = 0.01f;
    Vec2 offset{std::floor((float(windowWidthPx) - referenceWidth * scale) * 0.5f + SLACK_PX),
                std::floor((float(windowHeightPx) - referenceHeight * scale) * 0.5f + SLACK_PX)};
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
