/*
 * Reports frames whose picture changed without a reason known beforehand. BeforeFrame records
 * whether a change was expected, and AfterFrame compares that with the rebuilt picture, so the two
 * must bracket each audited frame.
 */
#include "platform/backends/headless/WakeAudit.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace rungle {

void WakeAudit::BeforeFrame(float frameDtSec) {
    if (!on_) return;
    const FrameWait due = Engine::Current().NextFrameWait();
    // With 0.02 s frames, a wait of 0.0200005 s still counts as due; 0.03 s does not.
    const bool dueNow = due.kind == FrameWait::Kind::Now ||
                        (due.kind == FrameWait::Kind::At && due.inSec <= double(frameDtSec) + 1e-6);
    asked_ = touched_ || changedLast_ || dueNow;
    touched_ = false;
}

bool WakeAudit::AfterFrame() {
    if (!on_) return false;
    // Stored on expected frames too: a change excuses the next frame, so an unbroken run is
    // reported once at most.
    changedLast_ = Rebuild();
    if (asked_ || !changedLast_) return false;
    // The first few are enough to find the culprit; the count says how many more.
    if (++reports_ <= 3)
        Log::Error(Format("driver: frame %d (%.3f s) changed the picture though nothing asked for it: a timer or a "
                          "poll without Engine::RequestFrame, which a sleeping window shows late",
                          Time::frameCount(), Time::unscaledTime()));
    return true;
}

bool WakeAudit::Rebuild() {
    const Vec2 screen = Application::screenSize();
    return picture_.Rebuild(int(screen.x), int(screen.y));
}

}  // namespace rungle
