/*
 * Each getter reads Prefs afresh and each setter writes there before firing onChanged, so a
 * listener that reads back sees the new value. The system's wish is held in memory only and is
 * merged in when reduced motion is read.
 */
#include "data/AccessPrefs.h"

#include <algorithm>

#include "platform/Prefs.h"

namespace rungle {
namespace {

bool systemReducedMotion = false;

// Only a stored 1 counts as on; a missing key or another number reads as off.
bool Flag(const char* key) { return Prefs::GetInt(key, 0) == 1; }

bool IsTextSize(int percent) {
    const auto& sizes = AccessPrefs::TEXT_SIZES;
    return std::find(sizes.begin(), sizes.end(), percent) != sizes.end();
}

}  // namespace

void AccessPrefs::SetFlag(const char* key, bool on) {
    Prefs::SetInt(key, on ? 1 : 0);
    onChanged.Invoke();
}

bool AccessPrefs::ShapeMarks() { return Flag(SHAPE_MARKS); }
void AccessPrefs::SetShapeMarks(bool on) { SetFlag(SHAPE_MARKS, on); }
bool AccessPrefs::ReducedMotion() { return systemReducedMotion || ReducedMotionChosen(); }
bool AccessPrefs::ReducedMotionChosen() { return Flag(REDUCED_MOTION); }
void AccessPrefs::SetReducedMotion(bool on) { SetFlag(REDUCED_MOTION, on); }

int AccessPrefs::TextSize() {
    const int stored = Prefs::GetInt(TEXT_SIZE, 100);
    // A stored 120 reads as 100, and the store keeps the 120.
    return IsTextSize(stored) ? stored : 100;
}

void AccessPrefs::SetTextSize(int percent) {
    Prefs::SetInt(TEXT_SIZE, IsTextSize(percent) ? percent : 100);
    onChanged.Invoke();
}

void AccessPrefs::SetSystemReducedMotion(bool on) {
    // Repeating the same wish fires nothing, unlike SetFlag, which fires even when the value is
    // unchanged.
    if (systemReducedMotion == on) return;
    systemReducedMotion = on;
    onChanged.Invoke();
}

bool AccessPrefs::SystemReducedMotion() { return systemReducedMotion; }

bool AccessPrefs::HighContrast() { return Flag(HIGH_CONTRAST); }
void AccessPrefs::SetHighContrast(bool on) { SetFlag(HIGH_CONTRAST, on); }

}  // namespace rungle
