#include "presentation/AdsButton.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace rungle {

bool AdsButton::IsAvailable() const { return thisButton && thisButton->interactable; }

void AdsButton::SetAvailable() { SetLook(true); }
void AdsButton::SetUnavailable() { SetLook(false); }

void AdsButton::PlayAnim(const std::string& name) {
    if (anim) anim->Play(name);
}

void AdsButton::SetLook(bool available) {
    available_ = available;
    PlayAnim(available ? "in" : "stop");
    const auto& pictures = available ? listAvailableSprite : listUnavailableSprite;
    for (size_t i = 0; i < listImg.size(); ++i) {
        if (!listImg[i] || i >= pictures.size()) {
            // A look with a missing picture still switches everything else.
            Log::Error("ADS BUTTON " + name() + " set null img");
            continue;
        }
        listImg[i]->SetPicture(nullptr);
        listImg[i]->SetPicture(pictures[i]);
    }
    for (auto* o : available ? listAvailableObj : listUnAvailableObj)
        if (o) o->SetActive(true);
    for (auto* o : available ? listUnAvailableObj : listAvailableObj)
        if (o) o->SetActive(false);
    if (thisButton) thisButton->interactable = available;
    if (setPressable) setPressable(available);
}

// The dump shows the look last set: a button drawn through setPressable alone (Submit) has no
// attached Button, so IsAvailable would always read false there.
void AdsButton::Describe(nlohmann::json& out) const { out["available"] = available_; }

void AdsButton::RemapReferences(const CloneMap& map) {
    thisButton = map.MapComponent(thisButton);
    anim = map.MapComponent(anim);
    for (auto*& i : listImg) i = map.MapComponent(i);
    for (auto*& o : listAvailableObj) o = map.Map(o);
    for (auto*& o : listUnAvailableObj) o = map.Map(o);
}

}  // namespace rungle
