#pragma once
// WorldPosition: reads and sets where an interface element's pivot sits on the canvas, whatever
// its parents — the "world position" the effects work in (canvas units, origin at the lower-left
// corner, y up). Knows nothing of what the element is.
#include "platform/Math.h"
#include "platform/render/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace rungle {

inline Vec2 GetWorldPosition(const RectTransform& rt) { return rt.LocalToWorld({0, 0}); }

/// Where an effect starts from: the element's position, or the live canvas's centre without one.
inline Vec2 WorldPositionOrCentre(const RectTransform* rt) {
    return rt ? GetWorldPosition(*rt) : CanvasScaler::Canvas() * 0.5f;
}

inline void SetWorldPosition(RectTransform& rt, Vec2 canvasPoint) {
    RectTransform* parent = rt.ParentTransform();
    Vec2 inParent = parent ? parent->WorldToLocal(canvasPoint) : canvasPoint;
    rt.anchoredPosition = rt.anchoredPosition + (inParent - rt.localPosition());
}

}  // namespace rungle
