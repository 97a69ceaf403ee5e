#pragma once
// KeyRouter: the desktop's physical keys outside the word entry. The board takes letters only
// while nothing covers it (`BoardHasKeys`); Esc closes the popup on top, or opens the pause popup
// during play; Enter and Space press the main button of the popup on top or of the win screen.
// Nothing answers while a full-screen advertisement or the rating dialog is up (the dialog keeps
// its own buttons). The keyboard focus (KeyFocus) takes Enter and Space first while it is on a
// button; typing a letter on the board drops it. Knows nothing of what the buttons do.
#include "platform/Component.h"

namespace rungle {

class Button;
class GameObject;
class Panel;

class KeyRouter : public ComponentOf<KeyRouter> {
public:
    /// Set at Awake; cleared when destroyed and on engine shutdown.
    static inline KeyRouter* Instance = nullptr;

    /// True while the gameplay screen is the top panel and nothing covers it.
    static bool BoardHasKeys();

protected:
    void Awake() override;
    void Update() override;

private:
    /// The last shown panel under the panel manager: the one drawn on top.
    GameObject* TopPanel() const;
    static bool Covered();
    /// A letter or Backspace went down this frame.
    static bool Typed();
    static Button* FindButton(GameObject& panel, std::initializer_list<const char*> names);
};

}  // namespace rungle
