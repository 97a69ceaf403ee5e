#include "puzzle/KeyBoardInput.h"

#include "platform/Input.h"
#include "puzzle/KeyBoard.h"
#include "puzzle/Rungle_Button.h"
#include "puzzle/Rungle_ButtonDelete.h"

namespace rungle {

void KeyBoardInput::Update() {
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
