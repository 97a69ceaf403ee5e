#include "screens/Button_Audio.h"

#include "platform/GameObject.h"
#include "platform/ui/Animator.h"

namespace rungle {

void Button_Audio::ShowState(bool on) {
    if (anim) {
        anim->SetTrigger(on ? "on" : "off");
        return;
    }
    if (deactiveObj) deactiveObj->SetActive(on);
    if (activeObj) activeObj->SetActive(!on);
}

void Button_Audio::Setup() {
    if (!anim) anim = gameObject().GetComponent<Animator>();
    ShowState(ScreenSound::IsActivating(type));
}

void Button_Audio::OnClick() {
    const bool wasOn = ScreenSound::IsActivating(type);
    ShowState(!wasOn);
    ScreenSound::SetActivating(type, !wasOn);
    ScreenSound::Click();
}

}  // namespace rungle
