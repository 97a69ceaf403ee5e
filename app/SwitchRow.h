#pragma once
// SwitchRow: a settings row — the caption on the left, an on/off switch on the right drawn by two
// objects, one per look — as the settings and accessibility panels build them.
#include <functional>
#include <string>

namespace rungle {

class GameObject;

struct SwitchLooks {
    GameObject* on;
    GameObject* off;
};

/// The row's button is named `name` (its caption `name` + "Caption") and sits `y` from the top.
SwitchLooks SwitchRow(GameObject& card, const std::string& name, const std::string& caption, float y,
                      std::function<void()> onClick);

}  // namespace rungle
