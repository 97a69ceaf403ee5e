#pragma once
// HowtoplayUI: the popup with the rules, opened by the very first Play and by the pause panel's
// tutorial button. Its close button works once per showing and starts the closing animation.
// Knows nothing of the rules it shows.
#include "platform/InstanceSlots.h"
#include "screens/Panel.h"

namespace rungle {

class HowtoplayUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline HowtoplayUI* Instance = nullptr;
    /// Close has been pressed since the popup was shown.
    bool didClick = false;

    void PostInit() override { RegisterInstance(Instance, this); }
    void Button_Close();

protected:
    void OnShown() override { didClick = false; }
};

}  // namespace rungle
