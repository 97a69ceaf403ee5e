/*
 * Scrolls by shifting the content's anchoredPosition, with deltas and speeds kept in canvas units.
 * OnDrag moves the content at once and adds up the frame's travel; Update turns that travel into a
 * speed and, after release, coasts on it. Each of these moves, like ScrollToShow, goes through
 * MoveContent and then Confine, which pulls the content back to the viewport's edges.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiActivity.h"
#include "platform/ui/UiHit.h"

namespace rungle {

bool ScrollView::HitTest(Vec2 canvasPoint) const { return UiHit::Test(gameObject(), canvasPoint); }

Vec2 ScrollView::CenterPoint() const { return UiHit::Center(gameObject()); }

void ScrollView::OnPointerDown(Vec2) { velocity_ = {}; }

void ScrollView::OnDrag(Vec2, Vec2 delta) {
    if (!content) return;
    dragging_ = true;
    velocity_ = {};
    Vec2 d{horizontal ? delta.x : 0, vertical ? delta.y : 0};
    dragThisFrame_ += d;
    MoveContent(d);
    Confine();
}

void ScrollView::Update() {
    float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        UiActivity::MarkBusy();
        // The release speed is the last frames' drag speed, smoothed over a few frames.
        if (dt > 0) velocity_ = Lerp(velocity_, dragThisFrame_ * (1.0f / dt), 0.5f);
        dragThisFrame_ = {};
        if (!Input::pointerHeld()) {
            dragging_ = false;
            if (!inertia) velocity_ = {};
        }
        // Coasting starts in the Update after the one that sees the release.
        return;
    }
    if (!content || (velocity_.x == 0 && velocity_.y == 0) || dt <= 0) return;
    UiActivity::MarkBusy();
    MoveContent(velocity_ * dt);
    Vec2 pushed = Confine();
    if (pushed.x != 0) velocity_.x = 0;
    if (pushed.y != 0) velocity_.y = 0;
    // Raising to dt makes the slowdown independent of frame rate: at 0.135, one step of 1 s or two
    // of 0.5 s (about 0.367 each) leave the same speed.
    velocity_ = velocity_ * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    // Decay alone would keep a tiny speed, and so MarkBusy, going for long.
    if (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1) velocity_ = {};
}

void ScrollView::ScrollToShow(const Rect& r) {
    auto* viewport = gameObject().GetComponent<RectTransform>();
    if (!viewport || !content) return;
    const Rect v = viewport->WorldRect();
    // The content moves opposite to the way the rectangle sticks out.
    auto shift = [](float lo, float hi, float viewLo, float viewHi) {
        // The upper edge wins when both stick out. With a view of 0..100, a rectangle at 90..120
        // gives -20.
        if (hi > viewHi) return viewHi - hi;
        if (lo < viewLo) return viewLo - lo;
        return 0.0f;
    };
    const Vec2 d{horizontal ? shift(r.x, r.xMax(), v.x, v.xMax()) : 0, vertical ? shift(r.y, r.yMax(), v.y, v.yMax()) : 0};
    velocity_ = {};
    MoveContent(d);
    Confine();
}

void ScrollView::MoveContent(Vec2 canvasDelta) {
    if (!content) return;
    // anchoredPosition is in the parent's units: 10 canvas units under a parent scaled 0.5 become
    // 20. A zero scale would divide by zero.
    Vec2 scale = content->ParentTransform() ? content->ParentTransform()->lossyScale() : Vec2{1, 1};
    if (scale.x == 0 || scale.y == 0) return;
    content->anchoredPosition += Vec2{canvasDelta.x / scale.x, canvasDelta.y / scale.y};
}

Vec2 ScrollView::Confine() {
    auto* viewport = gameObject().GetComponent<RectTransform>();
    if (!viewport || !content) return {};
    Rect v = viewport->WorldRect(), c = content->WorldRect();
    Vec2 push;
    // Vertical: a short content sits at the top; a tall one may not show a gap at either end.
    if (c.height <= v.height || c.yMax() < v.yMax()) push.y = v.yMax() - c.yMax();
    else if (c.y > v.y) push.y = v.y - c.y;
    // Narrow content sits at the left edge.
    if (c.width <= v.width || c.x > v.x) push.x = v.x - c.x;
    else if (c.xMax() < v.xMax()) push.x = v.xMax() - c.xMax();
    // A switched-off axis is neither corrected nor reported.
    if (!horizontal) push.x = 0;
    if (!vertical) push.y = 0;
    if (push.x != 0 || push.y != 0) MoveContent(push);
    return push;
}

void ScrollView::Describe(nlohmann::json& out) const {
    out["vertical"] = vertical;
    if (content) out["contentY"] = content->anchoredPosition.y;
}

void ScrollView::RemapReferences(const CloneMap& map) { content = map.MapComponent(content); }

}  // namespace rungle
