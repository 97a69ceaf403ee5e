#pragma once
// GalleryScene: every interface element in its states on one screen — letter tiles, a pressable
// and a locked button, a switch, a counter that bounces, rich text with an inline picture, a
// loading bar at 60%, a scroll view, a tween in flight, confetti, a popup that closes, a dark
// card and the debug row. For looking at the toolkit and for its end-to-end test.
#include "platform/Component.h"
#include "platform/Scene.h"

namespace rungle {

class Animator;
class Image;
class RectTransform;
class Text;

/// Wires the gallery's buttons and keeps its tween going.
class Gallery : public ComponentOf<Gallery> {
public:
    Text* counter = nullptr;
    Animator* counterAnim = nullptr;
    Animator* switchAnim = nullptr;
    Image* switchTrack = nullptr;
    RectTransform* slider = nullptr;
    int clicks = 0;
    std::string debugLevel = "level";

    void Button_Play();
    void Button_Switch();
    void Describe(nlohmann::json& out) const override;

protected:
    void Start() override;
    void Update() override;

private:
    void SlideIE(bool right);
};

void BuildGalleryScene(Scene& scene);

}  // namespace rungle
