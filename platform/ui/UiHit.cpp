/*
 * Decides whether a pointer lands on an interface object by growing its world rectangle by the
 * padding, then walking up its parent chain, where a blocking rule at one level is enough to
 * reject the point.
 */
#include "platform/ui/UiHit.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace rungle {

bool UiHit::Test(const GameObject& object, Vec2 point, Vec2 padding) {
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt) return false;
    Rect area = rt->WorldRect();
    // A 100×40 area with padding {10, 5} becomes 120×50 around the same centre.
    area = {area.x - padding.x, area.y - padding.y, area.width + 2 * padding.x, area.height + 2 * padding.y};
    if (!area.Contains(point)) return false;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) return false;
        // An object's own viewport does not clip it, but its own CanvasGroup was already checked
        // above.
        if (o == &object) continue;
        auto* scroll = o->GetComponent<ScrollView>();
        auto* viewport = o->GetComponent<RectTransform>();
        if (scroll && scroll->clip && viewport && !viewport->WorldRect().Contains(point)) return false;
    }
    return true;
}

Vec2 UiHit::Center(const GameObject& object) {
    auto* rt = object.GetComponent<RectTransform>();
    return rt ? rt->WorldRect().center() : Vec2{};
}

}  // namespace rungle
