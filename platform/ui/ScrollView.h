#pragma once
// ScrollView: a viewport (its own rectangle) over a taller `content` rectangle that the player
// drags; on release the content coasts and slows by `decelerationRate`, and it never leaves the
// viewport's edges. What lies outside the viewport is clipped in drawing and in hit testing.
// Runs on real time, so lists still scroll while the game is paused. Knows nothing of rows.
#include "platform/Component.h"
#include "platform/PointerTarget.h"

namespace rungle {

class RectTransform;

class ScrollView : public ComponentOf<ScrollView>, public PointerTarget {
public:
    /// The scrolled rectangle, a child of the viewport; typically anchored to its top edge.
    RectTransform* content = nullptr;
    /// The vertical-scrolling switch.
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    /// Share of the coasting speed left after one second, 0..1. 0.135; 0 stops at release.
    float decelerationRate = 0.135f;
    /// Clips drawing and hit testing to the viewport.
    bool clip = true;

    /// Coasting speed in canvas units per second.
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    /// Moves the content the least that brings the rectangle (canvas units) inside the viewport,
    /// within the content's edges; for the keyboard focus reaching a row scrolled out of view.
    void ScrollToShow(const Rect& canvasRect);
    bool isDragging() const { return dragging_; }

    bool HitTest(Vec2 canvasPoint) const override;
    Vec2 CenterPoint() const override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(Vec2 position) override;
    void OnDrag(Vec2 position, Vec2 delta) override;
    void Describe(nlohmann::json& out) const override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Update() override;

private:
    void MoveContent(Vec2 canvasDelta);
    /// Pulls the content back inside the viewport; returns how far it moved (canvas units).
    Vec2 Confine();
    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 dragThisFrame_;
};

}  // namespace rungle
