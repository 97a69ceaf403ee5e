#pragma once
// HomeUI: the screen the game opens on and returns to. Play starts the right level through the
// level flow; the other buttons open the settings, the daily ladder and the statistics (the
// coming-soon message is no longer bound on the screen). With the app's test switch on it also
// draws a debug row that jumps to any level. Knows nothing of levels.
#include <string>

#include "platform/InstanceSlots.h"
#include "screens/Panel.h"

namespace rungle {

class HomeUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline HomeUI* Instance = nullptr;
    /// Text of the debug row's level field.
    std::string level;

    void PostInit() override { RegisterInstance(Instance, this); }
    void Button_PlayNow();
    void Button_Setting();
    void Button_ComingSoon();
    /// Opens the daily ladder's screen over home.
    void Button_Daily();
    /// Opens the statistics screen over home.
    void Button_Stats();
    void Button_ShopSkin();
    void ButtonClickSoundEff();
    /// The debug row's Play: jumps to the typed level when it parses as a number.
    void DebugPlay(const std::string& levelText);

protected:
    void Update() override;
};

}  // namespace rungle
