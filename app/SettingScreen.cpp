/*
 * Builds the settings panel, hidden, and fills SettingUI's fields with the parts it works on
 * later. One layout serves both frame sizes: the rows hang from a strip on the card's top edge and
 * the version line from a strip on its bottom edge, so a change of the card's height leaves each
 * group at its own edge. Each switch is a row from SwitchRow plus a component that holds its on
 * and off looks.
 */
#include "app/MainScreens.h"
#include "app/SwitchRow.h"
#include "app/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Button_Audio.h"
#include "screens/SettingUI.h"
#include "screens/SwitchButton.h"

namespace rungle {

using namespace ui;

namespace {

/// A switch row bound to one audio setting.
Button_Audio& AudioRow(GameObject& card, const std::string& name, const std::string& caption, float y, AudioType type,
                       std::function<void()> onClick) {
    const SwitchLooks looks = SwitchRow(card, name, caption, y, std::move(onClick));
    // The component goes on the button object SwitchRow has just made, so this lookup has to
    // follow that call and use the same name.
    auto& toggle = card.Find(name)->AddComponent<Button_Audio>();
    toggle.type = type;
    toggle.deactiveObj = looks.on;  // shown while the setting is on
    toggle.activeObj = looks.off;
    return toggle;
}

}  // namespace

void BuildSettingUI(GameObject& manager) {
    GameObject& panel = Fill(manager, "SettingUI");
    auto& setting = panel.AddComponent<SettingUI>();
    // Frames that end just under their last row: the switches, or the tutorial and Home buttons.
    setting.sizeHome = {860, 1180};
    // Both heights leave the same gap over the version line, whose top is 105 from the bottom
    // edge: ACCESSIBILITY ends 980 down and 1180 - 105 - 980 = 95; HOME ends 1320 down and 1520 -
    // 105 - 1320 = 95.
    setting.sizeGame = {860, 1520};
    PopupAnimator(panel);
    GameObject& card = PopupCard(panel, setting.sizeHome, {0, 40});
    setting.panelRectTrans = card.GetComponent<RectTransform>();

    // Rows sit from the card's top, so the frame can grow downward for the pause variant.
    GameObject& top = Box(card, "Top", {0, 0}, {860, 10});
    auto& topRt = *top.GetComponent<RectTransform>();
    // With the strip on the top edge, a row at y -280 is centred 280 below that edge at either
    // height.
    topRt.anchorMin = topRt.anchorMax = {0.5f, 1};
    // Grown, it keeps clear of the close button its rectangle reaches under.
    Text& title = AddLabel(top, "Title", "SETTINGS", {0, -110}, {600, 130}, 88);
    title.grownInset.x = 40;
    setting.titleText = &title;
    IconButton(top, "Button_Close", Icon::CLOSE, {330, -100}, 120, [&setting] { setting.Button_Close(); });

    setting.buttonSound = &AudioRow(top, "Button_Sound", "Sound", -280, AudioType::Sound, [&setting] { setting.Button_Sound(); });
    setting.buttonMusic = &AudioRow(top, "Button_Music", "Music", -430, AudioType::Music, [&setting] { setting.Button_Music(); });
    setting.buttonVibration =
        &AudioRow(top, "Button_Vibrate", "Vibration", -580, AudioType::Vibration, [&setting] { setting.Button_Vibrate(); });

    const SwitchLooks dark = SwitchRow(top, "Button_DarkMode", "Dark mode", -730, [&setting] { setting.Button_DarkMode(); });
    auto& darkSwitch = top.Find("Button_DarkMode")->AddComponent<SwitchButton>();
    // The same crossed pairing as in the audio rows: the on look goes into deactiveObj.
    darkSwitch.deactiveObj = dark.on;
    darkSwitch.activeObj = dark.off;
    setting.buttonDarkmode = &darkSwitch;

    SoftButton(top, "Button_Accessibility", "ACCESSIBILITY", {0, -910}, {700, 140}, [&setting] { setting.Button_Accessibility(); });
    Button& tutorial = SoftButton(top, "Button_Tutorial", "HOW TO PLAY", {0, -1080}, {700, 140},
                                  [&setting] { setting.Button_Tutorial(); });
    // This row reaches 1150 down, which in the 1180 frame would run into the version line, so it
    // belongs to the 1520 frame only.
    setting.HowToPlayObj = &tutorial.gameObject();
    Button& home = AccentButton(top, "Button_Home", "HOME", {0, -1250}, {700, 140}, [&setting] { setting.Button_Home(); }, 64);
    setting.HomeButtonObject = &home.gameObject();

    GameObject& bottom = Box(card, "Bottom", {0, 0}, {860, 10});
    auto& bottomRt = *bottom.GetComponent<RectTransform>();
    bottomRt.anchorMin = bottomRt.anchorMax = {0.5f, 0};
    setting.versionText = &AddLabel(bottom, "Version", "Version", {0, 70}, {600, 70}, 40, MUTED, MUTED_DARK);
    panel.SetActive(false);
}

}  // namespace rungle
