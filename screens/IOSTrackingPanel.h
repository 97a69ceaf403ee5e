#pragma once
// IOSTrackingPanel: explains the tracking request before handing over to the system prompt, and
// reports the answer to analytics when the app comes back ("ATAllow_000_Allow"). Any screen may
// show it with SetUp(); Build() makes its elements with the toolkit. Knows nothing of screens.
#include "platform/Component.h"

namespace rungle {

class IOSTrackingPanel : public ComponentOf<IOSTrackingPanel> {
public:
    /// The first panel built or woken.
    static inline IOSTrackingPanel* Instance = nullptr;
    /// The player was sent to the prompt; the answer is read when focus comes back.
    bool isSettingsOpenned = false;

    void SetUp();
    void ShowDiaglog();
    void ClosePanel();
    void Deactive();

    /// A hidden panel with its card, texts and buttons under `parent`.
    static IOSTrackingPanel& Build(GameObject& parent);

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace rungle
