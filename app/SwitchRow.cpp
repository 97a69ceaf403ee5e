/*
 * Draws a switch as two complete pictures stacked on one invisible button and hands both back.
 * Nothing here picks between them, so the caller's component has to show one and hide the other.
 */
#include "app/SwitchRow.h"

#include "app/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/Theme_UI_Image_Color.h"

namespace rungle {

using namespace ui;

SwitchLooks SwitchRow(GameObject& card, const std::string& name, const std::string& caption, float y,
                      std::function<void()> onClick) {
    AddLabel(card, name + "Caption", caption, {-130, y}, {500, 120}, 60).hAlign = HAlign::Left;
    Button& button = AddButton(card, name, {250, y}, {220, 120}, CARD, CARD_DARK, std::move(onClick));
    // Only the alpha goes: the image itself stays in place to take the click.
    button.targetGraphic->color.a = 0;  // the looks below draw the switch
    // ... and their own borders in the high-contrast look: the button's would ring them twice.
    if (auto* tint = button.gameObject().GetComponent<Theme_UI_Image_Color>()) tint->outlinePicture.clear();
    GameObject& on = Box(button.gameObject(), "On", {0, 0}, {200, 110});
    Paint(on, "pill", ACCENT, ACCENT);
    // The 90-wide knob spans 0 to 90 from the centre of a track that ends at 100, which leaves 10
    // units free; the off knob mirrors it.
    GameObject& onKnob = Box(on, "Knob", {45, 0}, {90, 90});
    Paint(onKnob, "circle", 0xFFFFFF, 0xFFFFFF);
    GameObject& off = Box(button.gameObject(), "Off", {0, 0}, {200, 110});
    Paint(off, "pill", 0x8A90A0, 0x59617A);
    GameObject& offKnob = Box(off, "Knob", {-45, 0}, {90, 90});
    Paint(offKnob, "circle", 0xFFFFFF, 0xFFFFFF);
    return {&on, &off};
}

}  // namespace rungle
