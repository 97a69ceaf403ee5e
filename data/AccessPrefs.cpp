#include "data/AccessPrefs.h"

#include <algorithm>
#include <iterator>

#include "platform/Prefs.h"

namespace rungle {
namespace {

bool systemReducedMotion = false;

bool Flag(const char* key) { return Prefs::GetInt(key, 0) == 1; }

}  // namespace

void AccessPrefs::SetFlag(const char* key, bool on) {
    Prefs::SetInt(key, on ? 1 : 0);
    onChanged.Invoke();
}

bool AccessPrefs::ShapeMarks() { return Flag(SHAPE_MARKS); }
void AccessPrefs::SetShapeMarks(bool on) { SetFlag(SHAPE_MARKS, on); }
bool AccessPrefs::HighContrast() { return Flag(HIGH_CONTRAST); }
void AccessPrefs::SetHighContrast(bool on) { SetFlag(HIGH_CONTRAST, on); }

int AccessPrefs::TextSize() {
    const int stored = Prefs::GetInt(TEXT_SIZE, 100);
    return std::find(std::begin(TEXT_SIZES), std::end(TEXT_SIZES), stored) != std::end(TEXT_SIZES) ? stored : 100;
}

void AccessPrefs::SetTextSize(int percent) {
    if (std::find(std::begin(TEXT_SIZES), std::end(TEXT_SIZES), percent) == std::end(TEXT_SIZES)) percent = 100;
    Prefs::SetInt(TEXT_SIZE, percent);
    onChanged.Invoke();
}

int AccessPrefs::NextTextSize(int percent) {
    const auto* at = std::find(std::begin(TEXT_SIZES), std::end(TEXT_SIZES), percent);
    if (at == std::end(TEXT_SIZES) || std::next(at) == std::end(TEXT_SIZES)) return TEXT_SIZES[0];
    return *std::next(at);
}

bool AccessPrefs::ReducedMotion() { return systemReducedMotion || ReducedMotionChosen(); }
bool AccessPrefs::ReducedMotionChosen() { return Flag(REDUCED_MOTION); }
void AccessPrefs::SetReducedMotion(bool on) { SetFlag(REDUCED_MOTION, on); }

void AccessPrefs::SetSystemReducedMotion(bool on) {
    if (systemReducedMotion == on) return;
    systemReducedMotion = on;
    onChanged.Invoke();
}

bool AccessPrefs::SystemReducedMotion() { return systemReducedMotion; }

}  // namespace rungle
