#pragma once
// SettingUI: the settings panel over the home screen ("SETTINGS") or over a level ("PAUSE", with
// the tutorial and a way home). Switches sound effects, vibration and dark mode; shows the app's
// version. Knows nothing of how sound or themes work.
#include "platform/Math.h"
#include "platform/ui/ITextLabel.h"
#include "screens/Panel.h"

namespace rungle {

class Button_Audio;
class GameObject;
class RectTransform;
class SwitchButton;

class SettingUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline SettingUI* Instance = nullptr;

    Button_Audio* buttonSound = nullptr;
    Button_Audio* buttonVibration = nullptr;
    /// Toggle of the background music; may be null.
    Button_Audio* buttonMusic = nullptr;
    /// Shown only in the pause variant.
    GameObject* HomeButtonObject = nullptr;
    GameObject* HowToPlayObj = nullptr;
    RectTransform* panelRectTrans = nullptr;
    Vec2 sizeHome{860, 1000};
    Vec2 sizeGame{860, 1320};
    ITextLabel* versionText = nullptr;
    ITextLabel* titleText = nullptr;
    SwitchButton* buttonDarkmode = nullptr;

    void PostInit() override;
    /// 0 from home; anything else from a level.
    void Active(int source);
    using Panel::Active;
    void SetupVisual(int source);
    void Setup();
    void Button_Close();
    void Button_Sound();
    void Button_Vibrate();
    void Button_Music();
    void Button_Tutorial();
    void Button_Home();
    void Button_DarkMode();
    /// Opens the accessibility section over this panel.
    void Button_Accessibility();
    void AskPanel_Yes();
    void AskPanel_No();

protected:
    /// Sets the switches to the stored settings.
    void OnShown() override;
};

}  // namespace rungle
