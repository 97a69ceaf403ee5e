#pragma once
// Panel: the base of every screen and popup. A panel is shown by activating its object and hidden
// by deactivating it; closing through Close or Hide only starts its "Close" animation, whose clip
// ends by hiding the object. The panel does the showing and hiding itself and then calls its
// OnShown and OnHidden hooks, so a screen overrides only those and never calls up. The panel
// manager initialises every panel, hidden ones included, so each registers its Instance before
// anyone calls it. Knows nothing of which panels exist.
#include <memory>

#include "platform/Component.h"

namespace rungle {

class Animator;

class Panel : public Component {
public:
    /// The panel's animation controller, found at Init; may be null.
    Animator* ani = nullptr;

    void Show() { Active(); }
    /// Starts the closing animation (trigger "Close"); without an animator the panel just hides.
    void Hide();
    void Close() { Hide(); }
    /// Shows the panel's object, then OnShown (also when it was shown already).
    void Active();
    /// Hides the panel's object at once, then OnHidden.
    void Deactive();
    /// At minimum registers the panel as its class's Instance.
    virtual void PostInit() = 0;

    /// Finds the animation controller, then PostInit.
    void Init();
    bool IsShown() const;

    /// Panels are made once per scene and never copied.
    std::unique_ptr<Component> CloneComponent() const override { return nullptr; }

protected:
    /// The panel has just been shown by Active: fill it in, start what it runs.
    virtual void OnShown() {}
    /// The panel has just been hidden by Deactive.
    virtual void OnHidden() {}
};

}  // namespace rungle
