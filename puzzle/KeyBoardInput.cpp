#include "puzzle/KeyBoardInput.h"

#include "platform/Input.h"
#include "puzzle/KeyBoard.h"
#include "puzzle/Rungle_Button.h"
#include "puzzle/Rungle_ButtonDelete.h"

namespace rungle {

namespace {

bool AnyKeyOfOurs() {
    for (int k = int(Key::A); k <= int(Key::Z); ++k)
        if (Input::GetKeyDown(static_cast<Key>(k))) return true;
    return Input::GetKeyDown(Key::Backspace) || Input::GetKeyUp(Key::Backspace) || Input::GetKeyDown(Key::Return);
}

}  // namespace

void KeyBoardInput::Update() {
    // Asked only when a key came: whether the board is covered takes a look around the scene.
    if (!AnyKeyOfOurs()) return;
    if (accepts && !accepts()) {
        // A held Backspace must not go on repeating under whatever took the keyboard.
        if (deleteKey && Input::GetKeyUp(Key::Backspace)) deleteKey->OnPointerUp();
        return;
    }
    if (keyboard) {
        for (int k = int(Key::A); k <= int(Key::Z); ++k) {
            if (!Input::GetKeyDown(static_cast<Key>(k))) continue;
            if (auto* key = keyboard->KeyFor(char(k))) key->OnClick();
        }
    }
    if (deleteKey) {
        if (Input::GetKeyDown(Key::Backspace)) deleteKey->OnPointerDown();
        if (Input::GetKeyUp(Key::Backspace)) deleteKey->OnPointerUp();
    }
    if (submit && Input::GetKeyDown(Key::Return)) submit();
}

}  // namespace rungle
