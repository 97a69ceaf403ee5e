/*
 * Drives a panel that leads the player to the tracking question and reports the answer once the
 * app regains focus. SetUp shows it with the flag cleared, ShowDiaglog sets the flag and calls the
 * listener, and the next focus gain reports and hides it.
 */
#include "services/IOSTrackingPanel.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "services/AppTrackingListenner.h"
#include "services/TrackingPanelView.h"

namespace rungle {
namespace {
// The static pointer outlives a run of the engine, so it is cleared at shutdown to let a later
// panel register.
const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { IOSTrackingPanel::Instance = nullptr; });
    return true;
}();
}  // namespace

void IOSTrackingPanel::Awake() {
    if (!Instance) Instance = this;
}
void IOSTrackingPanel::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void IOSTrackingPanel::SetUp() {
    // Hiding the panel leaves the flag set, so without this reset the first focus gain of a new
    // showing would report and hide at once.
    isSettingsOpenned = false;
    gameObject().SetActive(true);
}

void IOSTrackingPanel::ShowDiaglog() {
    isSettingsOpenned = true;
    if (AppTrackingListenner::Instance) AppTrackingListenner::Instance->ShowAskPanel();
}

void IOSTrackingPanel::ClosePanel() { TrackingPanelView::Close(gameObject()); }
void IOSTrackingPanel::Deactive() { gameObject().SetActive(false); }

void IOSTrackingPanel::OnApplicationFocus(bool hasFocus) {
    Log::Info(std::string("ON FOCUS CHECK ") + (hasFocus ? "True" : "False"));
    if (!isSettingsOpenned || !hasFocus) return;
    TrackingPanelView::ReportAnswer();
    Deactive();
}

IOSTrackingPanel& IOSTrackingPanel::Build(GameObject& parent) {
    GameObject& panel = TrackingPanelView::Make(
        parent, "IOSTrackingPanel", "Keep Rungle free",
        "We show ads that fit you better when you allow tracking. You can change this at any time in Settings.",
        "Continue");
    auto* self = &panel.AddComponent<IOSTrackingPanel>();
    // The panel is built hidden, so it would not wake (and register) before its first showing.
    if (!Instance) Instance = self;
    // The handlers hold a bare pointer, so they must not run after the panel's object is
    // destroyed.
    TrackingPanelView::Wire(panel, [self] { self->ShowDiaglog(); }, [self] { self->ClosePanel(); });
    return *self;
}

}  // namespace rungle
