#include "app/MainScreens.h"
#include "app/SwitchRow.h"
#include "app/UiKit.h"
#include "data/AccessPrefs.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Icon.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/AccessibilityUI.h"
#include "screens/SwitchButton.h"

namespace rungle {

using namespace ui;

namespace {

/// The system's note under the motion switch, and what its row adds to the switches' pitch: with
/// it 200 (switch, note, switch), without it 150, the settings card's pitch.
constexpr float kNoteY = -575;
constexpr float kNoteRoom = 50;

SwitchButton& Switch(GameObject& card, const std::string& name, const std::string& caption, float y,
                     std::function<void()> onClick) {
    const SwitchLooks looks = SwitchRow(card, name, caption, y, std::move(onClick));
    auto& button = card.Find(name)->AddComponent<SwitchButton>();
    button.deactiveObj = looks.on;  // shown while on
    button.activeObj = looks.off;
    return button;
}

/// "Text size" and its three segments under it, "100 %" to "130 %"; the chosen one is filled.
void TextSizeRow(GameObject& card, AccessibilityUI& access, float y) {
    AddLabel(card, "TextSizeCaption", "Text size", {-130, y}, {500, 120}, 60).hAlign = HAlign::Left;
    for (size_t i = 0; i < AccessPrefs::TEXT_SIZES.size(); ++i) {
        const int percent = AccessPrefs::TEXT_SIZES[i];
        const std::string caption = std::to_string(percent) + " %";
        Button& button = AddButton(card, "Button_TextSize" + std::to_string(percent), {(float(i) - 1) * 250, y - 125},
                                   {230, 110}, CARD, CARD_DARK, [&access, percent] { access.Button_TextSize(percent); });
        button.targetGraphic->color.a = 0;  // the looks below draw the segment
        GameObject& on = Box(button.gameObject(), "On", {0, 0}, {230, 110});
        Paint(on, "tile", ACCENT, ACCENT);
        AddLabel(on, "Text", caption, {0, 0}, {210, 110}, 52, 0xFFFFFF, 0xFFFFFF);
        GameObject& off = Box(button.gameObject(), "Off", {0, 0}, {230, 110});
        Paint(off, "tile", SOFT, SOFT_DARK);
        AddLabel(off, "Text", caption, {0, 0}, {210, 110}, 52);
        auto& segment = button.gameObject().AddComponent<SwitchButton>();
        segment.deactiveObj = &on;  // shown while chosen
        segment.activeObj = &off;
        access.buttonTextSizes[i] = &segment;
    }
}

}  // namespace

void BuildAccessibilityUI(GameObject& manager) {
    GameObject& panel = Fill(manager, "AccessibilityUI");
    auto& access = panel.AddComponent<AccessibilityUI>();
    PopupAnimator(panel);
    // As large as the settings' home card it opens over, so that one is hidden whole (the taller
    // pause card still shows dimmed around it).
    GameObject& card = PopupCard(panel, {860, 1180}, {0, 40});

    GameObject& top = Box(card, "Top", {0, 0}, {860, 10});
    auto& topRt = *top.GetComponent<RectTransform>();
    topRt.anchorMin = topRt.anchorMax = {0.5f, 1};
    // Grown, it keeps clear of the close button its rectangle reaches under.
    AddLabel(top, "Title", "ACCESSIBILITY", {-40, -110}, {640, 130}, 72).grownInset.x = 40;
    IconButton(top, "Button_Close", Icon::CLOSE, {330, -100}, 120, [&access] { access.Button_Close(); });

    // The notes' rectangles reach from row to row and nearly across the card, so they can grow
    // with the text size too.
    access.buttonShapes = &Switch(top, "Button_Shapes", "Shape marks", -280, [&access] { access.Button_Shapes(); });
    AddLabel(top, "ShapesNote", "A letter in place is also underlined", {0, -375}, {780, 70}, 40, MUTED, MUTED_DARK);
    access.buttonMotion =
        &Switch(top, "Button_Motion", "Reduced motion", -480, [&access] { access.Button_Motion(); });
    access.systemMotionNote =
        &AddLabel(top, "SystemMotionNote", "Also asked for by this device", {0, kNoteY}, {780, 70}, 40, MUTED, MUTED_DARK)
             .gameObject();
    access.systemMotionNoteY = kNoteY;
    access.systemMotionNoteRoom = kNoteRoom;
    access.buttonContrast =
        &Switch(top, "Button_Contrast", "High contrast", -680, [&access] { access.Button_Contrast(); });
    AddLabel(top, "ContrastNote", "Stronger colours, tiles with borders", {0, -775}, {780, 70}, 40, MUTED, MUTED_DARK);
    TextSizeRow(top, access, -890);
    for (const auto& child : top.children()) {
        const std::string& name = child->name();
        if (name == "Title" || name == "Button_Close" || child.get() == access.systemMotionNote) continue;
        auto* rect = child->GetComponent<RectTransform>();
        access.rows.push_back({rect, rect->anchoredPosition.y});
    }
    panel.SetActive(false);
}

}  // namespace rungle
