/*
 * Makes the objects the screens are put together from, and gives them their colours for day,
 * night, the festive theme and high contrast. Larger pieces are built from smaller ones: a button
 * is a Box with a Paint and a click handler, a caption is a Label on a Box or Fill. Paint and
 * Label set the day colour at once and, where the look can change, pass the pair to Tint, which
 * stores every variant in a theme component on the same object. The last two functions move an
 * element's vertical anchor without moving the element.
 */
#include "app/UiKit.h"

#include "platform/GameObject.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiResources.h"
#include "presentation/Theme.h"
#include "presentation/Theme_UI_Image_Color.h"
#include "presentation/Theme_UI_TextTMP_Color.h"

namespace rungle::ui {

// Looks a colour up by its value, not by its role, so two uses of one value get the same
// counterpart, and a colour not listed comes back unchanged. Case labels must differ: giving two
// of the listed constants the same value stops the build.
unsigned HighContrast(unsigned rgb) {
    switch (rgb) {
        case PAPER: case CARD: case KEY_FESTIVE: case Festive(PAPER): return PAPER_HC;
        // The festive shade drops back to plain SOFT, so in high contrast the theme no longer
        // shows on it.
        case Festive(SOFT): return SOFT;
        case PAPER_DARK: case Festive(PAPER_DARK): return PAPER_DARK_HC;
        case CARD_DARK: case Festive(CARD_DARK): return CARD_DARK_HC;
        case SOFT_DARK: case Festive(SOFT_DARK): return SOFT_DARK_HC;
        case INK: return INK_HC;
        case INK_DARK: return INK_DARK_HC;
        case MUTED: case 0x8A90A0: return MUTED_HC;  // and the switch's off track by day
        case MUTED_DARK: return MUTED_DARK_HC;
        case 0x59617A: return 0x6B7285;  // the switch's off track by night: the white knob at 4.8:1
        case ACCENT: case SUBMIT: return ACCENT_HC;
        case 0x8FB3FF: return ACCENT_DARK_HC;  // the accent of night labels and tags
        case WARN: return WARN_HC;
        case GOLD: return GOLD_HC;
        case 0x3FA66B: case 0x23804C: return MATCH_HC;  // a letter in place, a rung of the best ladder
        case 0xB56A00: return 0x8A4F00;                 // a detour's mark
        default: return rgb;
    }
}

// An empty result means the picture has no ring, as for "white"; "pill" gives "pill_ring". Paint
// also uses this to decide whether a plain colour still needs a theme component.
std::string OutlineOf(const std::string& picture) {
    if (picture == "tile" || picture == "pill" || picture == "panel" || picture == "circle") return picture + "_ring";
    return "";
}

namespace {

/// Whether a pair of colours needs a themed component: it changes with the mode or the theme. A
/// pair alike in every look (a board letter's) is coloured by its owner, high contrast included.
bool Themed(unsigned light, unsigned dark) {
    return light != dark || Festive(light) != light || Festive(dark) != dark;
}

}  // namespace

// The anchors keep their defaults, so a caller that wants the box on an edge changes them
// afterwards, as the settings panel does with its strips.
GameObject& Box(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& o = parent.AddChild(name);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return o;
}

GameObject& Fill(GameObject& parent, const std::string& name) {
    GameObject& o = parent.AddChild(name);
    o.AddComponent<RectTransform>().Stretch();
    return o;
}

Text& Label(GameObject& o, const std::string& text, float size, unsigned light, unsigned dark) {
    auto& label = o.AddComponent<Text>();
    label.SetText(text);
    label.fontSize = size;
    label.color = Color::Hex(light);
    // Tint finds the Text through the object, so the component has to be added before this call.
    // Without a tint the colour set above simply stays.
    if (Themed(light, dark)) Tint(o, light, dark);
    return label;
}

Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
               float fontSize, unsigned light, unsigned dark) {
    return Label(Box(parent, name, position, size), text, fontSize, light, dark);
}

Text& AddIcon(GameObject& parent, const std::string& name, uint32_t codepoint, Vec2 position, float size,
              unsigned light, unsigned dark) {
    // One number serves as both the square's side and the font size, so the glyph scales with its
    // box.
    Text& icon = AddLabel(parent, name, Icon::Text(codepoint), position, {size, size}, size, light, dark);
    icon.fontName = UiResources::ICONS;
    icon.followsTextScale = false;  // a picture, not words to read
    return icon;
}

Image& Paint(GameObject& o, const std::string& picture, unsigned light, unsigned dark, bool blocks) {
    auto& image = o.AddComponent<Image>();
    image.SetPicture(picture);
    image.color = Color::Hex(light);
    image.raycastTarget = blocks;
    // A shape with a ring is tinted even when its colours never change, because the ring is held
    // by the theme component. The picture must be set by now: Tint reads its name to choose the
    // ring.
    if (Themed(light, dark) || !OutlineOf(picture).empty()) Tint(o, light, dark);
    return image;
}

void Tint(GameObject& o, unsigned light, unsigned dark) { Tint(o, light, dark, Festive(light), Festive(dark)); }

// Safe to repeat on one object: an existing theme component is refilled, not doubled. An object
// with both an Image and a Text gets both tinted; one with neither is left alone.
void Tint(GameObject& o, unsigned light, unsigned dark, unsigned festiveLight, unsigned festiveDark) {
    // One entry per named theme: the normal look, then the festive one.
    const std::vector<Color> day{Color::Hex(light), Color::Hex(festiveLight)};
    const std::vector<Color> night{Color::Hex(dark), Color::Hex(festiveDark)};
    // The festive contrast colour is looked up from the festive shade, not from the normal one,
    // which is why HighContrast lists Festive(...) values too.
    const std::vector<Color> contrastDay{Color::Hex(HighContrast(light)), Color::Hex(HighContrast(festiveLight))};
    const std::vector<Color> contrastNight{Color::Hex(HighContrast(dark)), Color::Hex(HighContrast(festiveDark))};
    // Ties the order of the lists to the enum: the second entry is the one at Theme::Noel's index.
    // A further theme would need a further entry in all four lists.
    static_assert(size_t(Theme::Noel) == 1, "one colour per named theme");
    if (auto* image = o.GetComponent<Image>()) {
        auto& tint = o.GetComponent<Theme_UI_Image_Color>() ? *o.GetComponent<Theme_UI_Image_Color>()
                                                             : o.AddComponent<Theme_UI_Image_Color>();
        tint.mainImage = image;
        tint.dayModeSprites = day;
        tint.darkModeSprites = night;
        tint.contrastDaySprites = contrastDay;
        tint.contrastDarkSprites = contrastNight;
        // Each call sets the ring again from the picture, so code that clears it, as SwitchRow
        // does, must do so after the last Tint.
        tint.outlinePicture = OutlineOf(image->pictureName());
        tint.outlineDay = Color::Hex(BORDER_HC);
        tint.outlineDark = Color::Hex(BORDER_DARK_HC);
    }
    if (auto* text = o.GetComponent<Text>()) {
        auto& tint = o.GetComponent<Theme_UI_TextTMP_Color>() ? *o.GetComponent<Theme_UI_TextTMP_Color>()
                                                               : o.AddComponent<Theme_UI_TextTMP_Color>();
        tint.mainText = text;
        tint.dayModeColor = day;
        tint.darkModeColor = night;
        tint.contrastDayColor = contrastDay;
        tint.contrastDarkColor = contrastNight;
    }
}

Button& AddButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, unsigned light,
                  unsigned dark, std::function<void()> onClick) {
    GameObject& o = Box(parent, name, position, size);
    // Long, tall buttons get the pill and the rest the tile: 640 by 190 passes both tests (190 >=
    // 150, 640 > 380), while 700 by 140 fails on height.
    Image& image = Paint(o, size.y >= 150 && size.x > size.y * 2 ? "pill" : "tile", light, dark, true);
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &image;
    // An empty function is not added, so a button can be made first and given its handler later.
    if (onClick) button.onClick.Add(std::move(onClick));
    return button;
}

Button& AccentButton(GameObject& parent, const std::string& name, const std::string& caption, Vec2 position,
                     Vec2 size, std::function<void()> onClick, float fontSize) {
    Button& button = AddButton(parent, name, position, size, ACCENT, ACCENT, std::move(onClick));
    // The caption's object name is relied on elsewhere: the congratulation popup finds "Text"
    // under its play button to change the words.
    Label(Fill(button.gameObject(), "Text"), caption, fontSize, 0xFFFFFF, 0xFFFFFF);
    return button;
}

Button& SoftButton(GameObject& parent, const std::string& name, const std::string& caption, Vec2 position, Vec2 size,
                   std::function<void()> onClick, float fontSize) {
    Button& button = AddButton(parent, name, position, size, SOFT, SOFT_DARK, std::move(onClick));
    Label(Fill(button.gameObject(), "Text"), caption, fontSize, INK, INK_DARK);
    return button;
}

Button& IconButton(GameObject& parent, const std::string& name, uint32_t icon, Vec2 position, float size,
                   std::function<void()> onClick) {
    // Built without AddButton, which would give a square the tile; this one is a circle. At size
    // 120 the glyph is 66.
    GameObject& o = Box(parent, name, position, {size, size});
    Image& image = Paint(o, "circle", SOFT, SOFT_DARK, true);
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &image;
    if (onClick) button.onClick.Add(std::move(onClick));
    AddIcon(o, "Icon", icon, {0, 0}, size * 0.55f);
    return button;
}

GameObject& ScreenPanel(GameObject& parent, const std::string& name) {
    GameObject& panel = Fill(parent, name);
    // The background blocks, so a click on an empty part of the screen does not reach a panel
    // beneath it.
    Paint(panel, "white", PAPER, PAPER_DARK, true);
    return panel;
}

GameObject& PopupCard(GameObject& panel, Vec2 cardSize, Vec2 cardPosition) {
    // AdaptPanelsToScreen recognises a popup by a child of this name and leaves it as laid out;
    // under another name the popup would get the full-screen adapters. The dimming colour skips
    // Paint, so it has no theme variants.
    GameObject& cover = Fill(panel, "Cover");
    auto& dim = cover.AddComponent<Image>();
    dim.SetPicture("white");
    dim.color = Color::Hex(0x0B0D12, 0.55f);
    dim.raycastTarget = true;
    GameObject& card = Box(panel, "Card", cardPosition, cardSize);
    Paint(card, "panel", CARD, CARD_DARK, true);
    return card;
}

Animator& PopupAnimator(GameObject& panel) {
    // The clips fade alpha as well as scale, and the group carries that fade to everything in the
    // panel.
    panel.AddComponent<CanvasGroup>();
    auto& anim = panel.AddComponent<Animator>();
    AnimationClip open = AnimationClip::Make("Open", 0.22f);
    // OutBack runs slightly past full size before settling, and the fade is already complete at
    // 0.15, so the end of the bounce is seen fully opaque.
    open.scale = {{0, {0.92f, 0.92f}}, {0.22f, {1, 1}, Ease::OutBack}};
    open.alpha = {{0, 0}, {0.15f, 1}};
    AnimationClip close = AnimationClip::Make("Close", 0.18f);
    close.scale = {{0, {1, 1}}, {0.18f, {0.92f, 0.92f}, Ease::InQuad}};
    close.alpha = {{0, 1}, {0.18f, 0}};
    // The clip itself switches the panel off once the fade is over; closing through the trigger
    // therefore needs no separate SetActive(false), and an earlier one would cut the animation
    // short.
    close.deactivateAtEnd = true;
    anim.AddState({"Open", open, ""});
    anim.AddState({"Close", close, ""});
    anim.defaultState = "Open";
    anim.AddTrigger("Close", "Close");
    return anim;
}

void PinToEdge(GameObject& o, bool top, float parentHeight) { HoldAtFraction(o, top ? 1.0f : 0.0f, parentHeight); }

// Needs a RectTransform whose two vertical anchors are equal, since both end up at `fraction`, and
// the parent height the layout was made for.
void HoldAtFraction(GameObject& o, float fraction, float parentHeight) {
    auto* rt = o.GetComponent<RectTransform>();
    // Offsets the anchor's move, so it must read the old anchor before the next line replaces it.
    // At anchor 0.5, y 700 and height 1920, fraction 1 gives 700 - 960 = -260: 1660 from the
    // bottom both before and after.
    rt->anchoredPosition.y += (rt->anchorMin.y - fraction) * parentHeight;
    rt->anchorMin.y = rt->anchorMax.y = fraction;
}

}  // namespace rungle::ui
