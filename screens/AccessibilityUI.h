#pragma once
// AccessibilityUI: the settings' accessibility section, a popup opened from the settings panel —
// shapes on the letter marks, reduced motion and high contrast. Each switch writes its choice through AccessPrefs at once; the looks that follow a
// choice listen to AccessPrefs themselves.
#include "screens/Panel.h"

namespace rungle {

class SwitchButton;

class AccessibilityUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline AccessibilityUI* Instance = nullptr;

    SwitchButton* buttonShapes = nullptr;
    SwitchButton* buttonMotion = nullptr;
    SwitchButton* buttonContrast = nullptr;
    /// "Also asked for by this device" under the motion switch; shown while the system asks.
    GameObject* systemMotionNote = nullptr;

    void PostInit() override;
    void Setup();
    void Button_Close();
    void Button_Shapes();
    void Button_Motion();
    void Button_Contrast();

protected:
    void OnShown() override;
};

}  // namespace rungle
