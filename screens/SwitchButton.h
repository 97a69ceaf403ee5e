#pragma once
// SwitchButton: a two-state switch display. Without an animation controller it shows deactiveObj
// while on and activeObj while off. Knows nothing of what it switches.
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"

namespace rungle {

class Animator;
class GameObject;

class SwitchButton : public ComponentOf<SwitchButton> {
public:
    GameObject* activeObj = nullptr;
    GameObject* deactiveObj = nullptr;
    Animator* anim = nullptr;

    void SetState(bool isActivating);
    void Describe(nlohmann::json& out) const override;

private:
    bool on_ = false;
};

}  // namespace rungle
