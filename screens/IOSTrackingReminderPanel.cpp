/*
 * Sends the player to the system settings and reads the tracking answer when the app regains
 * focus. SetUp starts a showing with isSettingsOpenned down, OpenSettings raises it, and
 * OnApplicationFocus acts on a gain of focus only while it is up. Closing the card without
 * visiting the settings therefore reports nothing through this path.
 */
#include "screens/IOSTrackingReminderPanel.h"

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "services/AppTrackingListenner.h"
#include "screens/TrackingPanelView.h"

namespace rungle {

void IOSTrackingReminderPanel::Awake() {
    if (!Instance) RegisterInstance(Instance, this);
}

void IOSTrackingReminderPanel::SetUp() {
    isSettingsOpenned = false;
    // Counts showings, not visits to the settings. A missing key reads as 0, so the first showing
    // stores 1.
    Prefs::SetInt("ATTPopupCount", Prefs::GetInt("ATTPopupCount", 0) + 1);
    gameObject().SetActive(true);
}

void IOSTrackingReminderPanel::OpenSettings() {
    Application::OpenURL("app-settings:");
    isSettingsOpenned = true;
}

void IOSTrackingReminderPanel::ClosePanel() { TrackingPanelView::Close(gameObject()); }
void IOSTrackingReminderPanel::Deactive() { gameObject().SetActive(false); }

void IOSTrackingReminderPanel::OnApplicationFocus(bool hasFocus) {
    Log::Info(std::string("ON FOCUS SETTINGS CHECK ") + (hasFocus ? "True" : "False"));
    // Waits for the return from the settings: both the flag and a gain of focus are needed.
    if (!isSettingsOpenned || !hasFocus) return;
    TrackingPanelView::ReportAnswer();
    Deactive();
}

IOSTrackingReminderPanel& IOSTrackingReminderPanel::Build(GameObject& parent) {
    GameObject& panel = TrackingPanelView::Make(
        parent, "IOSTrackingReminderPanel", "Tracking is off",
        "Allow tracking in Settings to see ads that fit you better and keep Rungle free.",
        "Settings");
    auto* self = &panel.AddComponent<IOSTrackingReminderPanel>();
    // The panel is built hidden, so it would not wake (and register) before its first showing.
    if (!Instance) RegisterInstance(Instance, self);
    // Both handlers hold a plain pointer to the component, which lives on the same panel that is
    // wired here.
    TrackingPanelView::Wire(panel, [self] { self->OpenSettings(); }, [self] { self->ClosePanel(); });
    return *self;
}

}  // namespace rungle
