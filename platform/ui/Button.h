#pragma once
// Button: a pressable interface rectangle. Sends onPointerDown, onPointerUp and onClick (a
// press and a release over it); while `interactable` is off it still blocks the pointer but
// sends nothing and looks dimmed. While held it shrinks a little and darkens its image. A drag
// that starts on a button inside a scroll view scrolls the view. Knows nothing of what the
// buttons do.
#include "platform/Callbacks.h"
#include "platform/Component.h"
#include "platform/PointerTarget.h"

namespace rungle {

class Image;

class Button : public ComponentOf<Button>, public PointerTarget {
public:
    CallbackList<> onClick;
    CallbackList<> onPointerDown;
    CallbackList<> onPointerUp;
    /// The pressable switch.
    bool interactable = true;
    /// The image that shows the pressed and dimmed looks; the object's own Image when unset.
    Image* targetGraphic = nullptr;
    /// Local scale factor while held. 0.94.
    float pressedScale = 0.94f;
    Color pressedTint = {0.85f, 0.85f, 0.85f, 1.0f};
    Color disabledTint = {1.0f, 1.0f, 1.0f, 0.45f};
    /// Canvas units around the rectangle that still press the button, so that tightly packed
    /// buttons (the keyboard's keys) leave no dead gaps between them. None by default.
    Vec2 hitPadding{0, 0};
    /// Whether the keyboard focus stops here; off for buttons a physical key stands for already
    /// (the on-screen keyboard's letters).
    bool focusable = true;

    bool isHeld() const { return held_; }

    bool HitTest(Vec2 canvasPoint) const override;
    Vec2 CenterPoint() const override;
    bool HandlesPointer() const override { return true; }
    bool TakesFocus() const override { return focusable && interactable; }
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    void OnPointerClick(Vec2 position) override;
    void OnDrag(Vec2 position, Vec2 delta) override;
    void Describe(nlohmann::json& out) const override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override { ApplyLook(); }
    void Update() override { ApplyLook(); }
    void OnDisable() override { Release(); }

private:
    void ApplyLook();
    void Release();
    Image* Target() const;
    bool held_ = false;
    Vec2 restScale_{1, 1};
};

}  // namespace rungle
