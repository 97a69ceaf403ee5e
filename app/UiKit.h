#pragma once
// UiKit: the building blocks of the game's screens, made in code with the values a scene editor
// would hold — the palette of the light and dark looks, rectangles, labels, icon labels, rounded
// buttons wired to a handler, cards and the "Close" animation of a popup. One look for every
// screen: rounded tiles, one accent colour, tap targets of at least 120 units.
#include <functional>
#include <string>

#include "platform/Math.h"

namespace rungle {

class Animator;
class Button;
class GameObject;
class Image;
class Text;

namespace ui {

// Light and dark colours; text on each background keeps a contrast of at least 4.5:1.
inline constexpr unsigned PAPER = 0xF4F1EA, PAPER_DARK = 0x141821;
inline constexpr unsigned CARD = 0xFFFFFF, CARD_DARK = 0x232938;
inline constexpr unsigned INK = 0x1E2230, INK_DARK = 0xECEEF2;
inline constexpr unsigned MUTED = 0x555B6B, MUTED_DARK = 0xAEB5C4;
inline constexpr unsigned ACCENT = 0x2A5FC4;
/// The submit key's blue, a shade lighter than the accent of the other buttons.
inline constexpr unsigned SUBMIT = 0x2A66D1;
inline constexpr unsigned SOFT = 0xE4E8F1, SOFT_DARK = 0x333B4E;
inline constexpr unsigned WARN = 0xB83A3A;
inline constexpr unsigned GOLD = 0x9A6B00;
// The festive theme's own colours where the palette's stand-ins do not fit: holly red for the
// accent, frosted pine for the keys by day.
inline constexpr unsigned HOLLY = 0xB8202F, KEY_FESTIVE = 0xE6F0E8;
// The high-contrast look: white and black pages, darker inks and marks, and a border on every
// tile (at least 4.5:1 against the page and against the tile) so no tile relies on its fill.
inline constexpr unsigned PAPER_HC = 0xFFFFFF, PAPER_DARK_HC = 0x000000;
inline constexpr unsigned CARD_DARK_HC = 0x14171F, SOFT_DARK_HC = 0x2A3040;
inline constexpr unsigned INK_HC = 0x0B0D12, INK_DARK_HC = 0xFFFFFF;
inline constexpr unsigned MUTED_HC = 0x3A3F4C, MUTED_DARK_HC = 0xC8CDD8;
inline constexpr unsigned ACCENT_HC = 0x1D4A9E, ACCENT_DARK_HC = 0x9DBDFF;
inline constexpr unsigned WARN_HC = 0x9E2020, GOLD_HC = 0x7A5500;
inline constexpr unsigned MATCH_HC = 0x1B6B3A, MATCH_DARK_HC = 0x24804A;
inline constexpr unsigned BORDER_HC = 0x3A3F4C, BORDER_DARK_HC = 0xC8CDD8;

/// The festive theme's stand-in for a colour of the palette: holly red for the accent, pine and
/// snow for the pages, cards and soft buttons; every other colour (ink, gold, warnings) is kept,
/// so text keeps its contrast.
constexpr unsigned Festive(unsigned rgb) {
    switch (rgb) {
        case ACCENT: return HOLLY;
        case PAPER: return 0xF2F5EE;
        case PAPER_DARK: return 0x0E1C16;
        case CARD_DARK: return 0x1C3428;
        case SOFT: return 0xDCEADF;
        case SOFT_DARK: return 0x2B4A3A;
        default: return rgb;
    }
}
/// The high-contrast look's stand-in for a colour of either palette (the festive one included):
/// pages and cards go white (black by night), soft buttons keep their grey by day, inks and marks
/// go darker (lighter by night); white, holly and the night gold are kept.
unsigned HighContrast(unsigned rgb);
/// The border picture over a shape picture in the high-contrast look ("tile_ring" for "tile");
/// empty for pictures that are not tiles.
std::string OutlineOf(const std::string& picture);
/// A child with a layout rectangle at `position` (from the parent's centre) of `size`.
GameObject& Box(GameObject& parent, const std::string& name, Vec2 position, Vec2 size);
/// A child filling its parent.
GameObject& Fill(GameObject& parent, const std::string& name);
/// A label on `o`, coloured for both looks.
Text& Label(GameObject& o, const std::string& text, float size, unsigned light, unsigned dark);
/// A child label.
Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
               float fontSize, unsigned light = INK, unsigned dark = INK_DARK);
/// A child icon from the icon font.
Text& AddIcon(GameObject& parent, const std::string& name, uint32_t codepoint, Vec2 position, float size,
              unsigned light = INK, unsigned dark = INK_DARK);
/// An image on `o`, coloured for both looks.
Image& Paint(GameObject& o, const std::string& picture, unsigned light, unsigned dark, bool blocks = false);
/// Gives the image and the label on `o` `light` in the light mode and `dark` in the dark mode; the
/// festive theme (Noel) turns the accent red and the pages, cards and soft buttons pine and snow,
/// the high-contrast look takes HighContrast() of each and borders a tile. An object without
/// either is left as it is.
void Tint(GameObject& o, unsigned light, unsigned dark);
/// Like Tint, with the festive theme's own pair where the palette's stand-ins do not fit.
void Tint(GameObject& o, unsigned light, unsigned dark, unsigned festiveLight, unsigned festiveDark);
/// A rounded button named after its handler, calling `onClick`.
Button& AddButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, unsigned light,
                  unsigned dark, std::function<void()> onClick);
/// An accent button with a white caption.
Button& AccentButton(GameObject& parent, const std::string& name, const std::string& caption, Vec2 position,
                     Vec2 size, std::function<void()> onClick, float fontSize = 72);
/// A soft button with an ink caption.
Button& SoftButton(GameObject& parent, const std::string& name, const std::string& caption, Vec2 position, Vec2 size,
                   std::function<void()> onClick, float fontSize = 60);
/// A round icon button.
Button& IconButton(GameObject& parent, const std::string& name, uint32_t icon, Vec2 position, float size,
                   std::function<void()> onClick);
/// A full-screen panel object with the page colour.
GameObject& ScreenPanel(GameObject& parent, const std::string& name);
/// A popup: a dimmed cover over the screen and a card of `cardSize`; returns the card.
GameObject& PopupCard(GameObject& panel, Vec2 cardSize, Vec2 cardPosition = {0, 0});
/// "Open" and "Close" states on the panel; "Close" ends by hiding it.
Animator& PopupAnimator(GameObject& panel);
/// Keeps `o` at its distance from its parent's top (or bottom) edge however tall the parent grows;
/// `parentHeight` is the parent's height as `o` was placed in it.
void PinToEdge(GameObject& o, bool top, float parentHeight);
/// Holds `o` at `fraction` of its parent's height from the bottom edge (1 the top, 0.5 the
/// centre), so a taller or shorter parent moves it by that share; at `parentHeight` it stays
/// where it was placed.
void HoldAtFraction(GameObject& o, float fraction, float parentHeight);

}  // namespace ui
}  // namespace rungle
