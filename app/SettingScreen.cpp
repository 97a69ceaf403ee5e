#include "app/MainScreens.h"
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

struct SwitchLooks {
    GameObject* on;
    GameObject* off;
};

/// A row: the caption on the left, a switch on the right whose two looks are two objects.
SwitchLooks SwitchRow(GameObject& card, const std::string& name, const std::string& caption, float y,
                      std::function<void()> onClick) {
    AddLabel(card, name + "Caption", caption, {-150, y}, {460, 120}, 60).hAlign = HAlign::Left;
    Button& button = AddButton(card, name, {250, y}, {220, 120}, CARD, CARD_DARK, std::move(onClick));
    button.targetGraphic->color.a = 0;  // the looks below draw the switch
    GameObject& on = Box(button.gameObject(), "On", {0, 0}, {200, 110});
    Paint(on, "pill", ACCENT, ACCENT);
    GameObject& onKnob = Box(on, "Knob", {45, 0}, {90, 90});
    Paint(onKnob, "circle", 0xFFFFFF, 0xFFFFFF);
    GameObject& off = Box(button.gameObject(), "Off", {0, 0}, {200, 110});
    Paint(off, "pill", 0x8A90A0, 0x59617A);
    GameObject& offKnob = Box(off, "Knob", {-45, 0}, {90, 90});
    Paint(offKnob, "circle", 0xFFFFFF, 0xFFFFFF);
    return {&on, &off};
}

}  // namespace

void BuildSettingUI(GameObject& manager) {
    GameObject& panel = Fill(manager, "SettingUI");
    auto& setting = panel.AddComponent<SettingUI>();
    // Frames that end just under their last row: the switches, or the tutorial and Home buttons.
    setting.sizeHome = {860, 1010};
    setting.sizeGame = {860, 1350};
    PopupAnimator(panel);
    GameObject& card = PopupCard(panel, setting.sizeHome, {0, 40});
    setting.panelRectTrans = card.GetComponent<RectTransform>();

    // Rows sit from the card's top, so the frame can grow downward for the pause variant.
    GameObject& top = Box(card, "Top", {0, 0}, {860, 10});
    auto& topRt = *top.GetComponent<RectTransform>();
    topRt.anchorMin = topRt.anchorMax = {0.5f, 1};
    setting.titleText = &AddLabel(top, "Title", "SETTINGS", {0, -110}, {600, 130}, 88);
    IconButton(top, "Button_Close", Icon::CLOSE, {330, -100}, 120, [&setting] { setting.Button_Close(); });

    const SwitchLooks sound = SwitchRow(top, "Button_Sound", "Sound", -280, [&setting] { setting.Button_Sound(); });
    auto& soundToggle = top.Find("Button_Sound")->AddComponent<Button_Audio>();
    soundToggle.type = AudioType::Sound;
    soundToggle.deactiveObj = sound.on;  // shown while the switch is on
    soundToggle.activeObj = sound.off;
    setting.buttonSound = &soundToggle;

    const SwitchLooks music = SwitchRow(top, "Button_Music", "Music", -430, [&setting] { setting.Button_Music(); });
    auto& musicToggle = top.Find("Button_Music")->AddComponent<Button_Audio>();
    musicToggle.type = AudioType::Music;
    musicToggle.deactiveObj = music.on;
    musicToggle.activeObj = music.off;
    setting.buttonMusic = &musicToggle;

    const SwitchLooks vibrate = SwitchRow(top, "Button_Vibrate", "Vibration", -580, [&setting] { setting.Button_Vibrate(); });
    auto& vibrateToggle = top.Find("Button_Vibrate")->AddComponent<Button_Audio>();
    vibrateToggle.type = AudioType::Vibration;
    vibrateToggle.deactiveObj = vibrate.on;
    vibrateToggle.activeObj = vibrate.off;
    setting.buttonVibration = &vibrateToggle;

    const SwitchLooks dark = SwitchRow(top, "Button_DarkMode", "Dark mode", -730, [&setting] { setting.Button_DarkMode(); });
    auto& darkSwitch = top.Find("Button_DarkMode")->AddComponent<SwitchButton>();
    darkSwitch.deactiveObj = dark.on;
    darkSwitch.activeObj = dark.off;
    setting.buttonDarkmode = &darkSwitch;

    Button& tutorial = SoftButton(top, "Button_Tutorial", "HOW TO PLAY", {0, -910}, {700, 140},
                                  [&setting] { setting.Button_Tutorial(); });
    setting.HowToPlayObj = &tutorial.gameObject();
    Button& home = AccentButton(top, "Button_Home", "HOME", {0, -1080}, {700, 140}, [&setting] { setting.Button_Home(); }, 64);
    setting.HomeButtonObject = &home.gameObject();

    GameObject& bottom = Box(card, "Bottom", {0, 0}, {860, 10});
    auto& bottomRt = *bottom.GetComponent<RectTransform>();
    bottomRt.anchorMin = bottomRt.anchorMax = {0.5f, 0};
    setting.versionText = &AddLabel(bottom, "Version", "Version", {0, 70}, {600, 70}, 40, MUTED, MUTED_DARK);
    panel.SetActive(false);
}

}  // namespace rungle
