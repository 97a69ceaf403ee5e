#pragma once
// AdOverlay: draws the full-screen advertisement of the local mediation service — a dark cover, a
// title, the countdown and a close button — and the banner strip (AdBanner). The reward is earned
// only when the countdown has run out; closing earlier forfeits it. Knows nothing of the rules.
#include <string>

#include "platform/Component.h"

namespace rungle {

class GameObject;
class Scene;
class Text;

class AdOverlay : public ComponentOf<AdOverlay> {
public:
    static constexpr const char* OBJECT_NAME = "AdOverlay";
    /// Builds the overlay on top of `scene`; `rewarded` chooses the texts.
    static GameObject& Build(Scene& scene, bool rewarded);
    bool rewarded = false;
    Text* countdown = nullptr;

protected:
    void Update() override;
    void Describe(nlohmann::json& out) const override;
};

class AdBanner : public ComponentOf<AdBanner> {
public:
    static constexpr const char* OBJECT_NAME = "AdBanner";
    /// Height of the strip in reference units; the screens leave this band free while it shows.
    static constexpr float HEIGHT = 150;
    /// A strip along the bottom of the screen.
    static GameObject& Build(Scene& scene);
};

}  // namespace rungle
