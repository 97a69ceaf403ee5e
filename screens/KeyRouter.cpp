#include "screens/KeyRouter.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/InstanceSlots.h"
#include "platform/services/MediationService.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyFocus.h"
#include "screens/GameUI.h"
#include "screens/Panel.h"

namespace rungle {
namespace {

/// Buttons a popup's or a screen's Enter presses, in order of preference.
constexpr std::initializer_list<const char*> MAIN_BUTTONS = {"Button_Next", "Button_Ok",       "Button_Play",
                                                             "Button_Continue", "Button_Yes", "Button_Close"};
/// Buttons Esc presses: a way out, never a way on (after a skip, Continue is the only way out).
constexpr std::initializer_list<const char*> CLOSE_BUTTONS = {"Button_Close", "Button_No", "Button_Continue"};

bool IsPopup(GameObject& panel) { return panel.Find("Cover") != nullptr; }

void Press(Button* button) {
    if (button && button->interactable) button->onClick.Invoke();
}

}  // namespace

void KeyRouter::Awake() { RegisterInstance(Instance, this); }

bool KeyRouter::Covered() {
    const auto* ads = MediationService::GetIfMade();
    if (ads && ads->presenting()) return true;
    GameObject* review = Engine::Current().FindObject("ReviewDialog");
    return review && review->activeInHierarchy();
}

GameObject* KeyRouter::TopPanel() const {
    const auto& children = gameObject().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->activeSelf() && (*it)->GetComponent<Panel>()) return it->get();
    return nullptr;
}

bool KeyRouter::BoardHasKeys() {
    if (Covered()) return false;
    if (!Instance) return true;  // a scene without panels: the board is all there is
    GameObject* top = Instance->TopPanel();
    return top && top->GetComponent<GameUI>();
}

Button* KeyRouter::FindButton(GameObject& panel, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        GameObject* o = panel.FindDeep(name);
        if (o && o->activeInHierarchy())
            if (auto* button = o->GetComponent<Button>()) return button;
    }
    return nullptr;
}

bool KeyRouter::Typed() {
    for (int k = int(Key::A); k <= int(Key::Z); ++k)
        if (Input::GetKeyDown(Key(k))) return true;
    return Input::GetKeyDown(Key::Backspace);
}

void KeyRouter::Update() {
    // Typing on the board takes the keyboard back from the focus, so Enter submits the word.
    if (KeyFocus::Focused() && Typed() && BoardHasKeys()) KeyFocus::Clear();
    const bool escape = Input::GetKeyDown(Key::Escape);
    const bool enter = Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space);
    if ((!escape && !enter) || Covered()) return;
    GameObject* top = TopPanel();
    if (!top) return;
    if (auto* game = top->GetComponent<GameUI>()) {
        // Enter belongs to the word entry here; Esc pauses.
        if (escape) game->Button_Setting();
        return;
    }
    // Esc: whatever has a way out (the popups, the shop); Enter: the popups and the win screen.
    if (escape) Press(FindButton(*top, CLOSE_BUTTONS));
    else if (IsPopup(*top) || top->name() == "WinUI") Press(FindButton(*top, MAIN_BUTTONS));
}

}  // namespace rungle
