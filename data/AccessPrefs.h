#pragma once
// AccessPrefs: the player's accessibility choices, each under a key of its own — shapes on the
// letter marks, reduced motion, the high-contrast look and the text size. Like PrefInfo it keeps
// nothing of the store in memory; the only state of its own is whether the system (the browser's
// prefers-reduced-motion) asks for reduced motion, which counts as the switch turned on.
#include <array>

#include "platform/Signal.h"

namespace rungle {

class AccessPrefs {
public:
    static constexpr const char* SHAPE_MARKS = "A11Y_SHAPE_MARKS";
    static constexpr const char* REDUCED_MOTION = "A11Y_REDUCED_MOTION";
    static constexpr const char* HIGH_CONTRAST = "A11Y_HIGH_CONTRAST";
    /// The text size in percent: 100, 115 or 130.
    static constexpr const char* TEXT_SIZE = "A11Y_TEXT_SIZE";
    static constexpr std::array<int, 3> TEXT_SIZES = {100, 115, 130};

    static bool ShapeMarks();
    static void SetShapeMarks(bool on);
    /// The player's switch or the system's wish.
    static bool ReducedMotion();
    /// The player's own switch only.
    static bool ReducedMotionChosen();
    static void SetReducedMotion(bool on);
    /// 100, 115 or 130; anything else stored reads as 100.
    static int TextSize();
    /// Stores the size; one that is not a size stores 100.
    static void SetTextSize(int percent);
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
