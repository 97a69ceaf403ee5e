#pragma once
// CongratulationUI: the popup shown the first time the last level is won. Its Play runs what the
// level flow handed in (a random level, or the lowest one not won yet); Home goes back home.
// Knows nothing of how the level is chosen.
#include <functional>

#include "platform/InstanceSlots.h"
#include "platform/ui/ITextLabel.h"
#include "screens/Panel.h"

namespace rungle {

class CongratulationUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline CongratulationUI* Instance = nullptr;
    /// The play button's caption; may be null.
    ITextLabel* buttonPlayText = nullptr;
    /// The line over the buttons; may be null. It says whether earlier levels are still open.
    ITextLabel* messageText = nullptr;
    /// What Play runs; may be empty.
    std::function<void()> callBackPlay;

    void PostInit() override { RegisterInstance(Instance, this); }
    /// "PLAY RANDOM" when every level is won, else "PLAY LEVELS<br>INCOMPLETED", with a message
    /// to match; then shows.
    void Setup(std::function<void()> callBack);
    void Button_Play();
    void Button_Home();
};

}  // namespace rungle
