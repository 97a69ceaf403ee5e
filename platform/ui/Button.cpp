/*
 * Turns pointer events into callbacks, a shrunken scale and an image tint. A press stores the
 * resting scale and sets held_; Release(), reached from pointer up and from OnDisable, undoes
 * both. ApplyLook() also runs on each update, so a change of interactable shows without a further
 * call.
 */
#include "platform/ui/Button.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiActivity.h"
#include "platform/ui/UiHit.h"

namespace rungle {

Image* Button::Target() const { return targetGraphic ? targetGraphic : gameObject().GetComponent<Image>(); }

bool Button::HitTest(Vec2 canvasPoint) const { return UiHit::Test(gameObject(), canvasPoint, hitPadding); }

Vec2 Button::CenterPoint() const { return UiHit::Center(gameObject()); }

void Button::OnPointerDown(Vec2) {
    if (!interactable) return;
    // The held_ check keeps a second press from storing the shrunken scale as the resting one: 1
    // shrinks to 0.94, and a repeat would then store 0.94 and shrink to about 0.88.
    if (auto* rt = gameObject().GetComponent<RectTransform>(); rt && !held_) {
        restScale_ = rt->localScale;
        rt->localScale = restScale_ * pressedScale;
    }
    held_ = true;
    ApplyLook();
    onPointerDown.Invoke();
}

void Button::OnPointerUp(Vec2) {
    // Read before Release() clears it. The release itself is unconditional, so a button switched
    // off during a press still gets its scale back, just without the callback.
    bool wasHeld = held_;
    Release();
    if (wasHeld && interactable) onPointerUp.Invoke();
}

void Button::OnPointerClick(Vec2) {
    if (interactable) onClick.Invoke();
}

void Button::OnDrag(Vec2 position, Vec2 delta) {
    // A press on a list row that turns into a drag scrolls the list.
    GameObject* parent = gameObject().parent();
    if (auto* scroll = parent ? parent->GetComponentInParent<ScrollView>() : nullptr) scroll->OnDrag(position, delta);
}

void Button::Release() {
    if (!held_) return;
    held_ = false;
    if (auto* rt = gameObject().GetComponent<RectTransform>()) rt->localScale = restScale_;
    ApplyLook();
}

void Button::ApplyLook() {
    if (held_) UiActivity::MarkBusy();
    Image* image = Target();
    if (!image) return;
    image->stateTint = !interactable ? disabledTint : held_ ? pressedTint : Color::White();
}

void Button::Describe(nlohmann::json& out) const { out["pressable"] = interactable; }

void Button::RemapReferences(const CloneMap& map) { targetGraphic = map.MapComponent(targetGraphic); }

}  // namespace rungle
