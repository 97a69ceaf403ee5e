/*
 * Leads the player from the explanation card to the system prompt and back. ShowDiaglog raises
 * isSettingsOpenned, and a focus gain with that flag up reports the answer and hides the panel.
 * SetUp lowers the flag before each showing, so an earlier visit to the prompt is not reported
 * again.
 */
#include "screens/IOSTrackingPanel.h"

#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "services/AppTrackingListenner.h"
#include "screens/TrackingPanelView.h"

namespace rungle {

void IOSTrackingPanel::Awake() {
    // The slot may already be taken, by Build for this same panel or by an earlier one, which then
    // keeps it.
    if (!Instance) RegisterInstance(Instance, this);
}

void IOSTrackingPanel::SetUp() {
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
    // Losing focus carries no answer, and a gain before Continue was pressed has nothing to
    // report.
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
    if (!Instance) RegisterInstance(Instance, self);
    TrackingPanelView::Wire(panel, [self] { self->ShowDiaglog(); }, [self] { self->ClosePanel(); });
    return *self;
}

}  // namespace rungle
