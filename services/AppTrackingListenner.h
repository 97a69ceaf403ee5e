#pragma once
// AppTrackingListenner: the entry point of tracking consent and its platform gate. This platform
// has no system tracking prompt, so the hooks that would show a panel or the prompt do nothing,
// tracking counts as allowed unless the test switch is on, and no version asks for the prompt
// unless the test switch is on. Knows nothing of analytics.
#include <cstdint>

#include "platform/Component.h"

namespace rungle {

class IOSTrackingPanel;
class IOSTrackingReminderPanel;

class AppTrackingListenner : public ComponentOf<AppTrackingListenner> {
public:
    /// The first listener that woke.
    static inline AppTrackingListenner* Instance = nullptr;

    std::int32_t countingATT = 0;  ///< from "CountingATT" when the listener starts
    IOSTrackingPanel* iosTrackingPanel = nullptr;
    IOSTrackingReminderPanel* iosReminderPanel = nullptr;
    bool isTest = false;  ///< test switch: tracking refused, prompt required

    /// Would set up one of the panels on a platform with the prompt; nothing here.
    void ShowPopUp() {}
    /// Would bring up the system prompt; nothing here.
    void ShowAskPanel() {}
    bool IsAllow() const { return !isTest; }
    bool CheckVersionAbove145() const { return isTest; }

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace rungle
