/*
 * Builds a two-button panel from plain objects, attaches the caller's handlers to it, reports the
 * answer and closes it. Make leaves the panel inactive, so the caller wires it and decides when to
 * show it. Wire finds the buttons by the names Make gave them, so a renamed card or button must
 * change in both places.
 */
#include "screens/TrackingPanelView.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AppTrackingListenner.h"
#include "services/FireBaseManager.h"

namespace rungle {
namespace {

// Gives the new child its RectTransform, so callers add only what is drawn or pressed and must not
// add a second one.
GameObject& Element(GameObject& parent, const char* name, Vec2 pos, Vec2 size) {
    GameObject& o = parent.AddChild(name);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return o;
}

void Label(GameObject& o, const std::string& text, float fontSize, Color color) {
    auto& t = o.AddComponent<Text>();
    t.SetText(text);
    t.fontSize = fontSize;
    t.color = color;
    t.wrap = true;
}

void AddButton(GameObject& card, const char* name, Vec2 pos, const std::string& text, unsigned rgb) {
    GameObject& b = Element(card, name, pos, {340, 140});
    auto& image = b.AddComponent<Image>();
    image.SetPicture("pill");
    image.color = Color::Hex(rgb);
    b.AddComponent<Button>();
    // The text gets a child of its own, stretched over the button, because the button's object
    // already carries the pill image.
    GameObject& label = b.AddChild("Text");
    label.AddComponent<RectTransform>().Stretch();
    Label(label, text, 52, Color::White());
}

}  // namespace

GameObject& TrackingPanelView::Make(GameObject& parent, const std::string& name, const std::string& title,
                                    const std::string& body, const std::string& okLabel) {
    GameObject& panel = parent.AddChild(name);
    // Switched off before anything is added, so a half-built panel is not up.
    panel.SetActive(false);
    panel.AddComponent<RectTransform>().Stretch();
    auto& shade = panel.AddComponent<Image>();
    shade.SetPicture("white");
    shade.color = Color::Hex(0x000000, 0.55f);
    GameObject& card = Element(panel, "Card", {0, 0}, {900, 900});
    auto& cardImage = card.AddComponent<Image>();
    cardImage.SetPicture("panel");
    Label(Element(card, "Title", {0, 320}, {800, 110}), title, 64, Color::Hex(0x1E2A44));
    Label(Element(card, "Body", {0, 60}, {780, 380}), body, 44, Color::Hex(0x3B4660));
    // The buttons stand 380 apart and are 340 wide, which leaves a gap of 40 between them; a wider
    // button needs both positions moved.
    AddButton(card, "Button_OK", {190, -320}, okLabel, 0x2A66D1);
    AddButton(card, "Button_Close", {-190, -320}, "Not now", 0x8A93A6);
    return panel;
}

void TrackingPanelView::Wire(GameObject& panel, std::function<void()> onOk, std::function<void()> onClose) {
    // A button that is not found is passed over without a message and its handler is dropped. One
    // that is found must carry a Button component, as it is used without a check.
    if (auto* ok = panel.Find("Card/Button_OK")) ok->GetComponent<Button>()->onClick.Add(std::move(onOk));
    if (auto* close = panel.Find("Card/Button_Close")) close->GetComponent<Button>()->onClick.Add(std::move(onClose));
}

void TrackingPanelView::ReportAnswer() {
    // With no listener the answer counts as allowed: at a count of 2 the event is
    // "ATAllow_2_Allow". The count is only read here, so it has to be up to date before the call.
    bool allowed = AppTrackingListenner::Instance ? AppTrackingListenner::Instance->IsAllow() : true;
    std::string name = FireBaseManager::WithLevel("ATAllow_", Prefs::GetInt("ATTPopupCount", 0)) +
                       (allowed ? "_Allow" : "_NotAllow");
    if (FireBaseManager::Instance) FireBaseManager::Instance->LogEvent(name);
    else Log::Info("tracking: no analytics front for " + name);
}

// With an animator this only starts the closing, so callers must not count on the panel being
// inactive on return.
void TrackingPanelView::Close(GameObject& panel) {
    // The closing animation hides the panel when it ends; without one the panel hides at once.
    if (auto* animator = panel.GetComponent<Animator>()) animator->SetBool("Close", true);
    else panel.SetActive(false);
}

}  // namespace rungle
