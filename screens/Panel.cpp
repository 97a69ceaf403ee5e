/*
 * Switches a panel's object on or off before calling the matching hook, so OnShown and OnHidden
 * see the new state.
 */
#include "screens/Panel.h"

#include "platform/GameObject.h"
#include "platform/ui/Animator.h"

namespace rungle {

void Panel::Init() {
    ani = gameObject().GetComponent<Animator>();
    PostInit();
}

// An animator without a "Close" state also takes the immediate path.
void Panel::Hide() {
    if (ani && ani->HasState("Close")) ani->SetTrigger("Close");
    else Deactive();
}

void Panel::Deactive() {
    gameObject().SetActive(false);
    OnHidden();
}

void Panel::Active() {
    gameObject().SetActive(true);
    OnShown();
}

bool Panel::IsShown() const { return gameObject().activeInHierarchy(); }

}  // namespace rungle
