#pragma once
// RectTransform: the layout rectangle of an interface element, placed inside its parent's
// rectangle by anchors (fractions of the parent), a pivot (the fraction of its own rectangle that
// sits at the anchored position), an anchored position, a size delta and a local scale. Edge
// offsets (`offsetMin`, `offsetMax`) are the same numbers seen from the corners. Layout space has
// y up; the top element's parent is the canvas (CanvasScaler::Canvas: 1080×1920 reference units on
// a 9:16 screen, taller or wider on others) with the origin at its lower-left corner. Knows
// nothing of drawing.
#include "platform/Component.h"
#include "platform/Math.h"

namespace rungle {

class RectTransform : public ComponentOf<RectTransform> {
public:
    /// The reference canvas of a 9:16 screen; the live canvas is CanvasScaler::Canvas().
    static constexpr Vec2 kCanvasSize{1080, 1920};

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 localScale{1, 1};

    /// Lower-left corner relative to the lower-left anchor.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    /// Upper-right corner relative to the upper-right anchor.
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2{1, 1} - pivot); }
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    /// Anchors and offsets that fill the parent, less `inset` on every side.
    void Stretch(float inset = 0);

    /// The rectangle in its own frame (origin at the pivot, unscaled).
    Rect rect() const;
    /// The rectangle on the canvas, all ancestors' positions and scales applied.
    Rect WorldRect() const;
    /// Canvas point of a local point (relative to the pivot).
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;
    /// The pivot's local position inside the parent's frame (the "local position").
    Vec2 localPosition() const;
    /// Product of the scales of this element and its ancestors.
    Vec2 lossyScale() const;

    /// The parent's rectangle in the parent's own frame, the canvas for a top element.
    Rect ParentRect() const;
    RectTransform* ParentTransform() const;

    void Describe(nlohmann::json& out) const override;
};

}  // namespace rungle
