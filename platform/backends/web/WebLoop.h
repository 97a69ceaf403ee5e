#pragma once
// WebLoop: the game in a page. The browser drives it: rungle_page.js calls rungle_web_frame from
// requestAnimationFrame while something moves; once the picture has stood still for a few frames,
// only from a timer when the engine's next frame is due (Engine::NextFrameWait), or not until an
// event with nothing due — an idle screen is neither drawn nor presented again.
// Input (touch, mouse and pen as pointer events, the physical keyboard), resizes and rotations,
// the safe area, visibility (pause) and focus arrive through the other rungle_web_* entry points
// and wake the loop. Drawing goes through WebGlRenderer. Knows nothing of the game.
#include <functional>

namespace rungle {

struct WebHooks {
    std::function<void()> boot;
    /// Builds and draws the frame for a canvas of that size; true when something was drawn
    /// (the picture changed).
    std::function<bool(int widthPx, int heightPx, bool force)> draw;
    /// True while something animates: the loop keeps the frame rate up.
    std::function<bool()> needsRedraw;
    /// Runs once, after the first frame was presented: the time to fetch what can come late.
    std::function<void()> afterFirstPresent;
};

/// Installs the page's listeners, tells the game the canvas size, boots and starts the loop.
/// Returns at once; the browser calls back from then on.
void RunWeb(WebHooks hooks);

}  // namespace rungle
