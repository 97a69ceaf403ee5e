#pragma once
// ContrastCheck: reads a rendered frame as a reader's eye does. For every label shown under an
// object it takes the label's box on the frame (a little inside its edges), the colour most of
// the box has as the background and the colour drawn there that stands out from it most as the
// ink, and gives their contrast ratio (WCAG 2: relative luminances, (L1 + 0.05) / (L2 + 0.05)).
// The driver's "expect-contrast". Knows nothing of the game.
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Geometry.h"
#include "platform/render/Rgba8.h"

namespace rungle {

class GameObject;

class ContrastCheck {
public:
    struct Reading {
        std::string path;  ///< the label's object
        std::string text;
        Rgba8 ink, background;
        float ratio = 1;
    };

    /// Relative luminance of a colour (its alpha ignored), 0 for black to 1 for white.
    static float Luminance(Rgba8 c);
    /// The contrast ratio of two colours, 1 (alike) to 21 (black on white).
    static float Ratio(Rgba8 a, Rgba8 b);
    /// Background and ink of a region of the frame (clipped to it); a region with one colour
    /// reads that colour as both, ratio 1.
    static Reading Sample(const Bitmap& frame, RectI region);
    /// Every label shown under the roots (each root included, the roots in drawing order) whose
    /// text is not empty, as drawn on `frame`, the whole canvas rendered at the frame's size.
    /// Labels scrolled out of their view, faded out entirely, or under a later element that takes
    /// the pointer (a popup's cover) are left out: the reader does not see them.
    static std::vector<Reading> Labels(const std::vector<const GameObject*>& roots, const Bitmap& frame);
};

}  // namespace rungle
