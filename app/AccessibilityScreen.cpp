#include "app/MainScreens.h"
#include "app/SwitchRow.h"
#include "app/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Icon.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/AccessibilityUI.h"
#include "screens/SwitchButton.h"

namespace rungle {

using namespace ui;

namespace {

SwitchButton& Switch(GameObject& card, const std::string& name, const std::string& caption, float y,
                     std::function<void()> onClick) {
    const SwitchLooks looks = SwitchRow(card, name, caption, y, std::move(onClick));
    auto& button = card.Find(name)->AddComponent<SwitchButton>();
    button.deactiveObj = looks.on;  // shown while on
    button.activeObj = looks.off;
    return button;
}

}  // namespace

void BuildAccessibilityUI(GameObject& manager) {
    GameObject& panel = Fill(manager, "AccessibilityUI");
    auto& access = panel.AddComponent<AccessibilityUI>();
    PopupAnimator(panel);
    // Over the settings, whose card shows dimmed around it.
    GameObject& card = PopupCard(panel, {860, 840}, {0, 40});

    GameObject& top = Box(card, "Top", {0, 0}, {860, 10});
    auto& topRt = *top.GetComponent<RectTransform>();
    topRt.anchorMin = topRt.anchorMax = {0.5f, 1};
    AddLabel(top, "Title", "ACCESSIBILITY", {-40, -110}, {640, 130}, 72);
    IconButton(top, "Button_Close", Icon::CLOSE, {330, -100}, 120, [&access] { access.Button_Close(); });

    access.buttonShapes = &Switch(top, "Button_Shapes", "Shape marks", -280, [&access] { access.Button_Shapes(); });
    AddLabel(top, "ShapesNote", "A letter in place is also underlined", {0, -375}, {700, 60}, 40, MUTED, MUTED_DARK);
    access.buttonMotion =
        &Switch(top, "Button_Motion", "Reduced motion", -480, [&access] { access.Button_Motion(); });
    access.systemMotionNote =
        &AddLabel(top, "SystemMotionNote", "Also asked for by this device", {0, -575}, {700, 60}, 40, MUTED, MUTED_DARK)
             .gameObject();
    access.buttonContrast =
        &Switch(top, "Button_Contrast", "High contrast", -680, [&access] { access.Button_Contrast(); });
    AddLabel(top, "ContrastNote", "Stronger colours, tiles with borders", {0, -775}, {700, 60}, 40, MUTED, MUTED_DARK);
    panel.SetActive(false);
}

}  // namespace rungle
