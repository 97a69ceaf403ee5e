#pragma once
// DesktopLoop: the game in an SDL2 window — a resizable portrait window (540×960 at first, never
// smaller than 360×640, reopened where it was left: WindowGeometry), mouse, touch and keyboard
// turned into engine input, one engine frame per displayed frame with the real frame time, and
// drawing through the engine's render hook. An idle screen costs almost nothing: while nothing
// asks for a redraw the loop sleeps on SDL events until the engine's next frame is due
// (Engine::NextFrameWait) or, with nothing due, until input or posted work comes.
#include <functional>
#include <string>

struct SDL_Renderer;

namespace rungle {

struct DesktopHooks {
    std::function<void()> boot;
    std::function<void()> shutdown;
    /// Builds the frame's picture for a window of that size; true when it differs from the one
    /// shown (the loop presents only then, so an idle screen is not drawn again).
    std::function<bool(int widthPx, int heightPx)> prepare;
    /// Draws the prepared frame into the window's renderer.
    std::function<void(SDL_Renderer*, int widthPx, int heightPx)> draw;
    /// True while something animates or changed: the loop then redraws every frame.
    std::function<bool()> needsRedraw;
    /// Outside events handled once a frame (the notification daemon); true brings the window
    /// forward.
    std::function<bool()> pump;
    /// Seconds between pumps while the pump waits for something no window event announces (a
    /// click on a notification on the desktop); 0 while it waits for nothing.
    std::function<double()> pumpEverySec;
};

/// Runs until the window closes; the window's size and place are kept in `dataFolder`. Returns
/// the process exit code; 1 when no window can be made.
int RunDesktop(const DesktopHooks& hooks, const std::string& dataFolder);

}  // namespace rungle
