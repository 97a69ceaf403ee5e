/*
 * Holds an on/off state and shows it, through an animator trigger when there is an animator and
 * otherwise by showing one object and hiding the other.
 */
#include "screens/SwitchButton.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/ui/Animator.h"

namespace rungle {

void SwitchButton::SetState(bool isActivating) {
    on_ = isActivating;
    if (anim) {
        anim->SetTrigger(isActivating ? "on" : "off");
        return;
    }
    if (deactiveObj) deactiveObj->SetActive(isActivating);
    if (activeObj) activeObj->SetActive(!isActivating);
}

void SwitchButton::Describe(nlohmann::json& out) const { out["on"] = on_; }

}  // namespace rungle
