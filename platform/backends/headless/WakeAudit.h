#pragma once
// WakeAudit: the headless driver's check that the engine says when it needs a frame. The driver runs
// every frame; a window or a page sleeps until Engine::NextFrameWait's answer, input or posted work.
// For each frame the audit works out whether a sleeping loop would have run it (the engine asked
// for it, the script did something before it, or the last frame changed the picture, which the
// loops follow with one more frame) and reports a frame that nobody asked for yet changed the
// picture: a timer or a poll without Engine::RequestFrame, which on an idle screen comes late.
// On with the scene value "wakeAudit=on" only: its own builds of the picture fill the glyph atlas in
// another order, which moves a few glyph edge pixels in the screenshots. Knows nothing of the game.
#include "platform/ui/UiRenderer.h"

namespace rungle {

class WakeAudit {
public:
    void SetOn(bool on) { on_ = on; }
    /// The script did something between frames (input, a setting, a restart).
    void Touched() { touched_ = true; }
    /// Before a frame of `frameDtSec`.
    void BeforeFrame(float frameDtSec);
    /// After it; true when it changed the picture though nobody asked for it (logged as an error).
    bool AfterFrame();
    /// Frames reported so far.
    int reports() const { return reports_; }

private:
    bool Rebuild();
    UiRenderer picture_;
    bool on_ = false;
    bool touched_ = true;
    bool asked_ = true;
    bool changedLast_ = true;
    int reports_ = 0;
};

}  // namespace rungle
