#pragma once
// AccessPrefs: the player's accessibility choices, each under a key of its own — shapes on the
// letter marks, reduced motion and the high-contrast look. Like PrefInfo it keeps
// nothing of the store in memory; the only state of its own is whether the system (the browser's
// prefers-reduced-motion) asks for reduced motion, which counts as the switch turned on.
#include "platform/Signal.h"

namespace rungle {

class AccessPrefs {
public:
    static constexpr const char* SHAPE_MARKS = "A11Y_SHAPE_MARKS";
    static constexpr const char* REDUCED_MOTION = "A11Y_REDUCED_MOTION";
    static constexpr const char* HIGH_CONTRAST = "A11Y_HIGH_CONTRAST";

    static bool ShapeMarks();
    static void SetShapeMarks(bool on);
    /// The player's switch or the system's wish.
    static bool ReducedMotion();
    /// The player's own switch only.
    static bool ReducedMotionChosen();
    static void SetReducedMotion(bool on);
    /// Set by the platform when the system asks for reduced motion; not stored.
    static void SetSystemReducedMotion(bool on);
    static bool SystemReducedMotion();
    /// Stronger colours for every text and mark, and a border on every tile.
    static bool HighContrast();
    static void SetHighContrast(bool on);

    /// Fired after every change of any of them.
    static inline Signal<AccessPrefs> onChanged;

private:
    static void SetFlag(const char* key, bool on);
};

}  // namespace rungle
