#pragma once
// IOSTrackingReminderPanel: reminds the player of the tracking request and sends them to the
// app's system settings; counts its showings in "ATTPopupCount" and reports the answer to
// analytics when the app comes back. Build() makes its elements. Knows nothing of screens.
#include "platform/Component.h"

namespace rungle {

class IOSTrackingReminderPanel : public ComponentOf<IOSTrackingReminderPanel> {
public:
    /// The first panel built or woken.
    static inline IOSTrackingReminderPanel* Instance = nullptr;
    bool isSettingsOpenned = false;

    void SetUp();
    /// Opens "app-settings:" and waits for the player to come back.
    void OpenSettings();
    void ClosePanel();
    void Deactive();

    static IOSTrackingReminderPanel& Build(GameObject& parent);

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace rungle
