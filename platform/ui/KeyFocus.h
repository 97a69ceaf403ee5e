#pragma once
// KeyFocus: the keyboard's focus among the elements a tap could press (FocusOrder). Tab and
// Shift+Tab step through them in reading order, the arrows go to the nearest one that way, Enter
// or Space presses the focused one as a tap would; the keys it acts on are taken from the frame,
// so nothing else reads them. It starts on nothing: the first Tab or arrow turns keyboard use on
// and a tap turns it off, so a player who taps never sees a ring. While keyboard use is on, a
// focused element that goes away or is covered hands the focus on: back to the element focused
// before whatever covers the screen now, when that is reachable again, else to the first one.
// Knows nothing of screens or popups.
#include "platform/Input.h"

namespace rungle {

class Component;

class KeyFocus {
public:
    /// The focused element, or null.
    static Component* Focused();
    /// True while the first Tab or arrow has been pressed and no tap has come since.
    static bool KeyboardInUse();
    /// Moves the focus there and turns keyboard use on; for tests and tools.
    static void Focus(Component& target);
    /// Drops the focus and turns keyboard use off: the player went back to typing or tapping.
    static void Clear();

    /// Called by the engine after the frame's input: acts on Tab, the arrows, Enter and Space.
    static void HandleKeys(Input& input);
    /// Called by the engine at the end of a frame: keeps the focus on something reachable.
    static void AfterFrame();
    /// A press of the pointer: the player is tapping.
    static void PointerDown() { Clear(); }
    /// The component is being destroyed.
    static void Forget(const Component* target);
    static void Reset();
};

}  // namespace rungle
