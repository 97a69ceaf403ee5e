/*
 * Writes a count into a label, looking up the owner's Text and Animator on first use and keeping
 * them; an owner without a Text shows nothing.
 */
#include "presentation/CountLabel.h"

#include "data/AccessPrefs.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

namespace rungle {

void CountLabelLook::ShowCount(GameObject& owner, const std::string& text) {
    if (!tmp) tmp = owner.GetComponent<Text>();
    if (!tmp) return;
    // Reduced motion skips only the bounce; the text below is written either way.
    if (isUsingAnim && !AccessPrefs::ReducedMotion()) {
        if (!animator) animator = owner.GetComponent<Animator>();
        if (animator) animator->SetTrigger("in");
    }
    tmp->SetText(text);
}

void CountLabelLook::SetQuietly(GameObject& owner, const std::string& text) {
    if (!tmp) tmp = owner.GetComponent<Text>();
    if (tmp) tmp->SetText(text);
}

void CountLabelLook::RemapLook(const CloneMap& map) {
    tmp = map.MapComponent(tmp);
    animator = map.MapComponent(animator);
}

}  // namespace rungle
