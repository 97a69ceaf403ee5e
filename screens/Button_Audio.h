#pragma once
// Button_Audio: a toggle bound to one audio switch of the sound manager. Without an animation
// controller it shows deactiveObj while the switch is on and activeObj while it is off. With no
// sound manager in the scene it shows the switch as on and a press changes nothing.
#include "platform/Component.h"
#include "presentation/AudioType.h"

namespace rungle {

class Animator;
class GameObject;

class Button_Audio : public ComponentOf<Button_Audio> {
public:
    AudioType type = AudioType::Sound;
    GameObject* activeObj = nullptr;
    GameObject* deactiveObj = nullptr;
    /// Looked up on the object at Setup when unset; may stay null.
    Animator* anim = nullptr;

    /// Shows the stored state.
    void Setup();
    /// Shows and stores the other state, then clicks.
    void OnClick();

private:
    void ShowState(bool on);
};

}  // namespace rungle
