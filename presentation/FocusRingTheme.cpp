/*
 * Picks the ring's look from the dark and high-contrast flags each frame and passes it on only
 * when it differs from the ring's current one.
 */
#include "presentation/FocusRingTheme.h"

#include "presentation/ThemeHandler.h"

namespace rungle {

FocusRingLook FocusRingTheme::LookFor(bool dark, bool highContrast) {
    FocusRingLook look;
    if (highContrast) {
        look.core = dark ? Color::Hex(0xFFD400) : Color::Hex(0x000000);
        look.halo = dark ? Color::Hex(0x000000) : Color::White();
        look.coreWidth = 12;
        return look;
    }
    // coreWidth keeps its default here, so leaving high contrast also restores the normal
    // thickness.
    look.core = dark ? Color::Hex(0xFFC94A) : Color::Hex(0x1E2230);
    look.halo = dark ? Color::Hex(0x141821) : Color::White();
    return look;
}

void FocusRingTheme::Update() {
    const FocusRingLook look = LookFor(ThemeHandler::IsDark(), ThemeHandler::HighContrast());
    const FocusRingLook& now = FocusRing::Look();
    if (now.core != look.core || now.halo != look.halo || now.coreWidth != look.coreWidth) FocusRing::SetLook(look);
}

}  // namespace rungle
