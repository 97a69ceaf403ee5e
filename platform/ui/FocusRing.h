#pragma once
// FocusRing: the ring drawn around the element that has the keyboard focus, over everything else
// in the frame. Two tones, so it stands out on any ground: a thick core in a strong colour with a
// thin halo of the opposite lightness on both sides. The game sets the colours for its looks.
// Knows nothing of the looks.
#include "platform/Math.h"

namespace rungle {

struct DrawContext;

struct FocusRingLook {
    Color core = Color::Hex(0x14213D);
    Color halo = Color::White();
    float coreWidth = 9;  ///< canvas units
    float haloWidth = 4;  ///< on each side of the core
    float gap = 4;        ///< between the element and the ring
    float radius = 46;    ///< of the ring's outer corners: a tile's corner plus the ring around it
};

class FocusRing {
public:
    static const FocusRingLook& Look();
    static void SetLook(const FocusRingLook& look);
    /// Draws the ring around the focused element, if there is one.
    static void Draw(DrawContext& context);
    /// The outer edge of the ring around an element's rectangle (canvas units).
    static Rect OuterRect(const Rect& element);
};

}  // namespace rungle
