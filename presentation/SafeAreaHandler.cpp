#include "presentation/SafeAreaHandler.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace rungle {

SafeAreaHandler::Offsets SafeAreaHandler::OffsetsFor(Vec2 screenPx, Rect safePx) {
    Vec2 canvas = CanvasScaler::CanvasFor(screenPx);
    CanvasScaler fit = CanvasScaler::Fit(int(screenPx.x), int(screenPx.y), canvas.x, canvas.y);
    // Also guards the divisions by the scale below.
    if (!(fit.scale > 0)) return {};
    // Insets in pixels from the screen's edges, less the bar the canvas leaves on that side.
    float leftPx = std::max(0.0f, safePx.x - fit.offsetPx.x);
    // The origin is at the bottom, so the top inset is the height above the area's upper edge. An
    // inset of 132 pixels less 50 leaves 82; with no bar and a scale of 2 the top moves down 41
    // units.
    float topInsetPx = screenPx.y - safePx.yMax();
    if (topInsetPx > 0) topInsetPx = std::max(0.0f, topInsetPx - 50);
    float topPx = std::max(0.0f, topInsetPx - fit.offsetPx.y);
    float left = leftPx / fit.scale, top = topPx / fit.scale;
    return {{left, 0}, {-left, -top}};
}

void SafeAreaHandler::Update() {
    // A resize comes between frames and wakes the loop for this one.
    if (Application::safeArea() != rect || Application::screenSize() != screen_) Apply();
}

void SafeAreaHandler::Apply() {
    rect = Application::safeArea();
    screen_ = Application::screenSize();
    Log::Info(Format("SAFE AREA: %gx%g ", rect.width, rect.height));
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) {
        Log::Error(Format("layout: SafeAreaHandler on '%s' has no RectTransform", name().c_str()));
        return;
    }
    Offsets o = OffsetsFor(Application::screenSize(), rect);
    rt->SetOffsetMin(o.min);
    rt->SetOffsetMax(o.max);
}

}  // namespace rungle
