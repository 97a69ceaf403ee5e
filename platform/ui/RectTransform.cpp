#include "platform/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/render/CanvasScaler.h"

namespace rungle {

void RectTransform::SetOffsetMin(Vec2 value) {
    Vec2 delta = value - offsetMin();
    sizeDelta = sizeDelta - delta;
    anchoredPosition = anchoredPosition + delta * (Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 delta = value - offsetMax();
    sizeDelta = sizeDelta + delta;
    anchoredPosition = anchoredPosition + delta * pivot;
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin({inset, inset});
    SetOffsetMax({-inset, -inset});
}

RectTransform* RectTransform::ParentTransform() const {
    GameObject* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (RectTransform* p = ParentTransform()) return p->rect();
    Vec2 canvas = CanvasScaler::Canvas();
    return {0, 0, canvas.x, canvas.y};
}

Rect RectTransform::rect() const {
    Rect parent = ParentRect();
    Vec2 parentSize{parent.width, parent.height};
    Vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::localPosition() const {
    Rect parent = ParentRect();
    Vec2 parentSize{parent.width, parent.height};
    Vec2 anchorRef = Lerp(anchorMin, anchorMax, 0) + (anchorMax - anchorMin) * pivot;
    return Vec2{parent.x, parent.y} + parentSize * anchorRef + anchoredPosition;
}

Vec2 RectTransform::lossyScale() const {
    Vec2 scale = localScale;
    for (RectTransform* p = ParentTransform(); p; p = p->ParentTransform()) scale = scale * p->localScale;
    return scale;
}

Vec2 RectTransform::LocalToWorld(Vec2 local) const {
    Vec2 inParent = localPosition() + local * localScale;
    if (RectTransform* p = ParentTransform()) return p->LocalToWorld(inParent);
    return inParent;
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
    Vec2 inParent = ParentTransform() ? ParentTransform()->WorldToLocal(world) : world;
    Vec2 rel = inParent - localPosition();
    return {localScale.x != 0 ? rel.x / localScale.x : 0, localScale.y != 0 ? rel.y / localScale.y : 0};
}

Rect RectTransform::WorldRect() const {
    Rect r = rect();
    Vec2 a = LocalToWorld({r.x, r.y});
    Vec2 b = LocalToWorld({r.xMax(), r.yMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void RectTransform::Describe(nlohmann::json& out) const {
    Rect w = WorldRect();
    out["rect"] = {w.x, w.y, w.width, w.height};
}

}  // namespace rungle
