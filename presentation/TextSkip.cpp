/*
 * Keeps a label equal to the stored skip count, subscribing while enabled and rereading the count
 * on each change notice.
 */
#include "presentation/TextSkip.h"

#include "data/PrefInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

namespace rungle {

void TextSkip::OnEnable() {
    if (!isAutoUpdateText) return;
    listener_ = PrefInfo::onSkipChanged.Add([this] { UpdateText(); });
    if (!tmp) tmp = gameObject().GetComponent<Text>();
    if (tmp) tmp->SetText(std::to_string(PrefInfo::GetSkip()));
}

// The callback captures this, so it must be removed before the label goes away.
void TextSkip::OnDisable() {
    if (!isAutoUpdateText) return;
    PrefInfo::onSkipChanged.Remove(listener_);
    listener_ = 0;
}

void TextSkip::UpdateText() { Show(std::to_string(PrefInfo::GetSkip())); }

// Without a label nothing happens, not even the trigger; without an animator the text still
// changes.
void TextSkip::Show(const std::string& text) {
    if (!tmp) tmp = gameObject().GetComponent<Text>();
    if (!tmp) return;
    if (isUsingAnim) {
        if (!animator) animator = gameObject().GetComponent<Animator>();
        if (animator) animator->SetTrigger("in");
    }
    tmp->SetText(text);
}

void TextSkip::RemapReferences(const CloneMap& map) {
    tmp = map.MapComponent(tmp);
    animator = map.MapComponent(animator);
}

}  // namespace rungle
