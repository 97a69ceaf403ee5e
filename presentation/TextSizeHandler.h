#pragma once
// TextSizeHandler: makes the engine's text scale follow the player's text size — set when it is
// created (before the first label is drawn, on the loading screen too) and again after every
// accessibility change. It lives the whole run; at shutdown the scale goes back to 1, so a scene
// built without one (a test scene) draws the designed sizes.
#include "platform/Component.h"
#include "platform/Signal.h"

namespace rungle {

class TextSizeHandler : public ComponentOf<TextSizeHandler> {
public:
    /// The stored size as the engine's scale: 1, 1.15 or 1.3.
    static void Apply();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Connection listener_;
};

}  // namespace rungle
