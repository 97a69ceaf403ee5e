/*
 * Keeps a label equal to the stored hint count: enabling subscribes and writes the number, and
 * each change notice rereads it through Show.
 */
#include "presentation/TextHint.h"

#include "data/PrefInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

namespace rungle {

void TextHint::OnEnable() {
    if (!isAutoUpdateText) return;
    listener_ = PrefInfo::onHintChanged.Add([this] { UpdateText(); });
    if (!tmp) tmp = gameObject().GetComponent<Text>();
    // Written directly, not through Show, so that appearing does not fire the "in" trigger.
    if (tmp) tmp->SetText(std::to_string(PrefInfo::GetHint()));
}

void TextHint::OnDisable() {
    if (!isAutoUpdateText) return;
    PrefInfo::onHintChanged.Remove(listener_);
    listener_ = 0;
}

void TextHint::UpdateText() { Show(std::to_string(PrefInfo::GetHint())); }

void TextHint::Show(const std::string& text) {
    if (!tmp) tmp = gameObject().GetComponent<Text>();
    if (!tmp) return;
    if (isUsingAnim) {
        if (!animator) animator = gameObject().GetComponent<Animator>();
        if (animator) animator->SetTrigger("in");
    }
    tmp->SetText(text);
}

// Show looks these up only when null, so a copy must have its references mapped to its own
// components.
void TextHint::RemapReferences(const CloneMap& map) {
    tmp = map.MapComponent(tmp);
    animator = map.MapComponent(animator);
}

}  // namespace rungle
