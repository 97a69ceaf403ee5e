#include "screens/Button_Audio.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Animator.h"
#include "presentation/SoundManager.h"

namespace rungle {
namespace {

/// The manager that owns the switches, or null with a log line naming the toggle.
SoundManager* Manager(const GameObject& toggle) {
    if (!SoundManager::Instance)
        Log::Info(Format("settings: no sound manager in the scene; '%s' shows its switch as on",
                         toggle.Path().c_str()));
    return SoundManager::Instance;
}

}  // namespace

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
    SoundManager* sound = Manager(gameObject());
    ShowState(!sound || sound->IsActivating(type));
}

void Button_Audio::OnClick() {
    SoundManager* sound = Manager(gameObject());
    if (!sound) return;
    const bool wasOn = sound->IsActivating(type);
    ShowState(!wasOn);
    // Stored before the click, so the click itself obeys the new state.
    sound->SetActivating(type, !wasOn);
    sound->ClickSFX();
}

}  // namespace rungle
