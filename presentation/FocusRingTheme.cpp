#include "presentation/FocusRingTheme.h"

#include "presentation/ThemeHandler.h"

namespace rungle {

FocusRingLook FocusRingTheme::LookFor(bool dark) {
    FocusRingLook look;
    look.core = dark ? Color::Hex(0xFFC94A) : Color::Hex(0x1E2230);
    look.halo = dark ? Color::Hex(0x141821) : Color::White();
    return look;
}

void FocusRingTheme::Update() {
    const bool dark = ThemeHandler::IsDark();
    if (FocusRing::Look().core != LookFor(dark).core) FocusRing::SetLook(LookFor(dark));
}

}  // namespace rungle
