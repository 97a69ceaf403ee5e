#pragma once
// KeyBoardInput: the desktop's physical keyboard as the on-screen one — a letter clicks its key,
// Backspace holds the delete key down for as long as it is held (so it repeats the same way), and
// Enter presses the submit key, which answers only while it is available. Keys reach the board
// only while `accepts` says so (nothing covers it). Knows nothing of words.
#include <functional>

#include "platform/Component.h"

namespace rungle {

class KeyBoard;
class Rungle_ButtonDelete;

class KeyBoardInput : public ComponentOf<KeyBoardInput> {
public:
    KeyBoard* keyboard = nullptr;
    Rungle_ButtonDelete* deleteKey = nullptr;
    /// Presses the submit key as a click on it would.
    std::function<void()> submit;
    /// Whether the board has the keyboard now; every key reaches it when unset.
    std::function<bool()> accepts;

protected:
    void Update() override;
};

}  // namespace rungle
