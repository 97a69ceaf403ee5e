#pragma once
// WarningBanner: the puzzle's refusal ("NOT IN WORD LIST", ...) as a short-lived strip. It stays
// `showSec` seconds of game time after it is shown, then hides itself; it is one line wide, so a
// phrase break in the text becomes a space and the phrase reads whole. Knows nothing of the rules.
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"

namespace rungle {

class Text;

class WarningBanner : public ComponentOf<WarningBanner> {
public:
    Text* label = nullptr;
    /// Seconds on screen. 2.5.
    float showSec = 2.5f;

protected:
    void OnEnable() override;
    void Update() override;
    void Describe(nlohmann::json& out) const override;

private:
    float leftSec_ = 0;
};

}  // namespace rungle
