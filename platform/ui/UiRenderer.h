#pragma once
// UiRenderer: turns the live scenes into one frame's DrawList — depth-first, parents before
// children, later siblings on top, the persistent scene under the active one, then the debug
// interface on top. Applies CanvasGroup alphas to their subtrees and clips scroll views to their
// viewports. Layout space (y up, 1080×1920) becomes window pixels (y down, letterboxed) here and
// nowhere else. Keeps the last list, so a caller can tell whether the picture changed. Knows
// nothing of backends.
#include "platform/render/DrawList.h"
#include "platform/render/Rgba8.h"

namespace rungle {

class GameObject;
struct DrawContext;

class UiRenderer {
public:
    /// The colour under the canvas and in the letterbox bars.
    static constexpr Rgba8 CLEAR_COLOR = Rgba8::Hex(0xF4F1EAFF);

    /// Emits the draw list of the live scenes for a window of that size (pixels).
    static void Build(DrawList& list, int widthPx, int heightPx);
    /// Emits one subtree; for tests and tools.
    static void BuildObject(const GameObject& object, DrawContext& context);

    /// Builds this frame's list into list(); true when it differs from the last frame's.
    bool Rebuild(int widthPx, int heightPx);
    const DrawList& list() const { return lists_[current_]; }
    /// True while the picture changed last frame or something animates: draw again.
    bool needsRedraw() const;

private:
    DrawList lists_[2];
    int current_ = 0;
    bool changed_ = true;
};

}  // namespace rungle
