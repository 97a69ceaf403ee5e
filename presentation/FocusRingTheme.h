#pragma once
// FocusRingTheme: gives the keyboard's focus ring the colours of the current look. Light looks
// (plain and festive) get an ink core with a white halo, dark looks an amber core with a halo of
// the dark page; the core stands out from every page and card of its look by far more than 3:1
// (ink on the light pages about 14:1, amber on the dark ones 9.5:1 to 11.6:1), and the halo keeps
// it apart from a button of the core's own darkness. High contrast takes a black core with a
// white halo by day and a yellow one with a black halo by night, and a thicker core: 21:1 on the
// white page, 14.7:1 on the black one and 12.5:1 on its cards. Knows nothing of what is focused.
#include "platform/Component.h"
#include "platform/ui/FocusRing.h"

namespace rungle {

class FocusRingTheme : public ComponentOf<FocusRingTheme> {
public:
    static FocusRingLook LookFor(bool dark, bool highContrast);

protected:
    // Read every frame rather than on the announcements: three flags, and the ring is right from
    // the first frame of a restart, whichever component hears the look first.
    void Update() override;
};

}  // namespace rungle
