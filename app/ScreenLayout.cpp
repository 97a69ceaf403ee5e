#include "app/ScreenLayout.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "presentation/BannerBand.h"
#include "presentation/SafeAreaHandler.h"
#include "screens/AdOverlay.h"

namespace rungle {
namespace {

/// Elements whose centre is this far from the canvas's centre belong to a bar along the edge.
constexpr float BAR_FROM_CENTRE = 700;

bool IsCentred(const RectTransform& rt) {
    return rt.anchorMin == Vec2(0.5f, 0.5f) && rt.anchorMax == Vec2(0.5f, 0.5f);
}

/// Keeps the element at its distance from the top (or bottom) edge on a canvas of any height; on
/// the 9:16 canvas its rectangle stays where it was.
void PinToEdge(RectTransform& rt, bool top) {
    float half = RectTransform::kCanvasSize.y * 0.5f;
    rt.anchorMin.y = rt.anchorMax.y = top ? 1.0f : 0.0f;
    rt.anchoredPosition.y += top ? -half : half;
}

void PinBars(GameObject& panel) {
    for (const auto& child : panel.children()) {
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt || !IsCentred(*rt)) continue;
        if (rt->anchoredPosition.y >= BAR_FROM_CENTRE) PinToEdge(*rt, true);
        else if (rt->anchoredPosition.y <= -BAR_FROM_CENTRE) PinToEdge(*rt, false);
    }
}

}  // namespace

void AdaptPanelsToScreen(GameObject& panels) {
    for (const auto& panel : panels.children()) {
        // A popup's cover dims the whole screen and its card sits in the middle: nothing to adapt.
        if (panel->Find("Cover")) continue;
        panel->AddComponent<SafeAreaHandler>();
        panel->AddComponent<BannerBand>().bandHeight = AdBanner::HEIGHT;
        PinBars(*panel);
    }
    // The keyboard stays on the buttons under it at the bottom edge. The board hangs under the top
    // bar; its chain window takes the room down to the keyboard (BoardFit).
    if (GameObject* keyboard = panels.Find("GameUI/KeyBoard"))
        if (auto* rt = keyboard->GetComponent<RectTransform>(); rt && IsCentred(*rt)) PinToEdge(*rt, false);
    if (GameObject* board = panels.Find("GameUI/Board"))
        if (auto* rt = board->GetComponent<RectTransform>(); rt && IsCentred(*rt)) PinToEdge(*rt, true);
}

}  // namespace rungle
