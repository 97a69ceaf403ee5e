#pragma once
// AdsButton: a button with an available and an unavailable look — a picture per image, objects
// shown only in one look, an animation state ("in" or "stop") and whether it can be pressed. The
// puzzle's submit key and the win screen's advertisement reward are two. Knows nothing of what
// the button does.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"

namespace rungle {

class Animator;
class Button;
class GameObject;
class Image;

class AdsButton : public ComponentOf<AdsButton> {
public:
    Button* thisButton = nullptr;  ///< made pressable or not; optional
    std::vector<Image*> listImg;
    std::vector<std::string> listAvailableSprite;    ///< picture names, one per image
    std::vector<std::string> listUnavailableSprite;
    std::vector<GameObject*> listAvailableObj;       ///< shown only in the available look
    std::vector<GameObject*> listUnAvailableObj;     ///< shown only in the unavailable look
    Animator* anim = nullptr;                        ///< optional
    /// Told true/false with each look, for a pressable switch that is not a Button; may be empty.
    std::function<void(bool)> setPressable;

    /// thisButton's pressable switch; false without a Button, whatever the look.
    bool IsAvailable() const;
    void SetAvailable();
    void SetUnavailable();
    /// Plays an animation state if anim is set.
    void PlayAnim(const std::string& name);

    void Describe(nlohmann::json& out) const override;
    void RemapReferences(const CloneMap& map) override;

private:
    void SetLook(bool available);
    bool available_ = false;
};

}  // namespace rungle
