#pragma once
// NotEnoughCoinPanel: a small popup offering 25 coins for a rewarded advertisement, and a way into
// the shop. Accepts at most one of Shop or Close per showing. Knows nothing of prices.
#include "platform/InstanceSlots.h"
#include "screens/Panel.h"

namespace rungle {

class RectTransform;

class NotEnoughCoinPanel : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline NotEnoughCoinPanel* Instance = nullptr;
    /// Where the coin flight starts.
    RectTransform* coinStartPos = nullptr;
    /// Shop or Close has been pressed since the popup was shown.
    bool didClickBack = false;

    void PostInit() override { RegisterInstance(Instance, this); }
    void Button_Ad();
    void Button_Shop();
    void Button_Close();

protected:
    void OnShown() override;
};

}  // namespace rungle
