#pragma once
// Panel: the base of every screen and popup. A panel is shown by activating its object and hidden
// by deactivating it; closing through Close or Hide only starts its "Close" animation, whose clip
// ends by hiding the object. The panel manager initialises every panel, hidden ones included, so
// each registers its Instance before anyone calls it. Knows nothing of which panels exist.
#include <memory>

#include "platform/Component.h"

namespace rungle {

class Animator;

class Panel : public Component {
public:
    /// The panel's animation controller, found at Init; may be null.
    Animator* ani = nullptr;

    virtual void Show() { Active(); }
    /// Starts the closing animation (trigger "Close"); without an animator the panel just hides.
    virtual void Hide();
    virtual void Deactive();
    virtual void Active();
    virtual void Close() { Hide(); }
    /// At minimum registers the panel as its class's Instance.
    virtual void PostInit() = 0;

    /// Finds the animation controller, then PostInit.
    void Init();
    bool IsShown() const;

    /// Panels are made once per scene and never copied.
    std::unique_ptr<Component> CloneComponent() const override { return nullptr; }
};

}  // namespace rungle
