#pragma once
// PictureFactory: draws the game's pictures in code — boxes, tiles with a soft shadow, circles,
// rings, gradients, stars, medals and icons from the icon font. Shapes are white with an
// antialiased alpha edge, so one picture serves every colour through the vertex tint. Knows
// nothing of where the pictures are drawn.
#include <cstdint>

#include "platform/render/Bitmap.h"
#include "platform/render/Font.h"
#include "platform/render/PictureLibrary.h"

namespace rungle {

class PictureFactory {
public:
    /// A filled rounded rectangle; radiusPx is clamped to half the shorter side.
    static Bitmap RoundedRect(int widthPx, int heightPx, float radiusPx);
    /// The edge of RoundedRect(widthPx, heightPx, radiusPx), thicknessPx wide inside it: a border
    /// drawn over the filled shape.
    static Bitmap RoundedRing(int widthPx, int heightPx, float radiusPx, float thicknessPx);
    /// A rounded rectangle body of widthPx x heightPx over a soft black shadow that is blurred
    /// over blurPx and dropped by offsetYPx. The bitmap is widthPx + 2 blurPx wide and
    /// heightPx + 2 blurPx + offsetYPx tall; the body sits blurPx in from the left and top.
    static Bitmap RoundedRectShadow(int widthPx, int heightPx, float radiusPx, float blurPx,
                                    float offsetYPx, float shadowAlpha = 0.35f);
    static Bitmap Circle(int diameterPx);
    /// A circle outline thicknessPx wide, inside the diameter.
    static Bitmap Ring(int diameterPx, float thicknessPx);
    /// Colour runs from `top` on the first row to `bottom` on the last.
    static Bitmap VerticalGradient(int widthPx, int heightPx, Rgba8 top, Rgba8 bottom);
    /// A five-pointed star, point up; innerRatio: inner radius over outer, about 0.45.
    static Bitmap Star(int diameterPx, float innerRatio = 0.45f);
    /// A disc with an inner ring line and a star cut out of its face.
    static Bitmap Medal(int diameterPx);
    /// One glyph of the icon font (code points like 0xE88A home), centred in a square.
    static Bitmap Icon(const Font& iconFont, uint32_t codepoint, int sizePx);

    /// Registers the standard set under their names: "tile", "tile_shadow", "panel", "pill",
    /// "circle", "ring", "fade", "star", "medal", and with an icon font "icon_home",
    /// "icon_settings", "icon_backspace". Nine-slice borders are set on the stretchable ones.
    static void RegisterStandard(PictureLibrary& library, const Font* iconFont);
    /// Registers the borders of four of them, drawn over the shape: "tile_ring" (and a bold
    /// "tile_ring_bold"), "panel_ring", "pill_ring", "circle_ring"; once. Kept out of the standard
    /// set so pictures added before them keep their places in the atlas.
    static void RegisterRings(PictureLibrary& library);
};

}  // namespace rungle
