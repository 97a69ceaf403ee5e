#include "app/ScreenLayout.h"

#include <array>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "presentation/AspectBand.h"
#include "presentation/BannerBand.h"
#include "presentation/SafeAreaHandler.h"
#include "presentation/ScaleCustom2.h"
#include "presentation/SupportRectTransform.h"
#include "services/AdOverlay.h"

namespace rungle {
namespace {

/// Half the extra height of each band's canvas over the 9:16 one, taken at the band's squarest
/// screen (9:20, 9:19, 9:18), so a value never pushes an element past the canvas's edge. Tablets
/// get extra width instead, and the panels keep their 1080-unit column in the middle.
constexpr std::array<float, AspectBand::COUNT> HALF_EXTRA_HEIGHT{240, 180, 120, 0, 0};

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

/// Moves an element by `share` of its band's extra half-height (up for a positive share).
void MoveByBand(GameObject& o, float share) {
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return;
    // ScaleCustom2 sorts the screen into its band and has the support apply that band's position.
    o.AddComponent<ScaleCustom2>();
    auto& support = o.AddComponent<SupportRectTransform>();
    support.isChangePosition = true;
    for (float extra : HALF_EXTRA_HEIGHT) support.positions.push_back(rt->anchoredPosition + Vec2{0, extra * share});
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
    // bar, lowered by a quarter of the band's extra height: the chain grows downwards, so most of
    // the room is left under it.
    if (GameObject* keyboard = panels.Find("GameUI/KeyBoard"))
        if (auto* rt = keyboard->GetComponent<RectTransform>(); rt && IsCentred(*rt)) PinToEdge(*rt, false);
    if (GameObject* board = panels.Find("GameUI/Board"))
        if (auto* rt = board->GetComponent<RectTransform>(); rt && IsCentred(*rt)) {
            PinToEdge(*rt, true);
            MoveByBand(*board, -0.5f);
        }
}

}  // namespace rungle
