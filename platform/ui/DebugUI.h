#pragma once
// DebugUI: a tiny immediate-mode interface for test overlays (a level-jump field), drawn over
// everything in window pixels from the top-left corner. Call the widgets every frame from an
// Update; a widget returns what the player did to it this frame. Widgets stack downward unless
// placed in a horizontal row. Typing reaches a focused text field through the engine's keys.
//
//   DebugUI::BeginHorizontal();
//   DebugUI::Space(150);
//   DebugUI::TextField(levelText, 300, 200);
//   if (DebugUI::Button("Play", 200, 200)) JumpTo(levelText);
//   DebugUI::EndHorizontal();
//
// Knows nothing of scene objects.
#include <string>

#include "platform/ui/Graphic.h"

namespace rungle {

class DebugUI {
public:
    static void BeginHorizontal();
    static void EndHorizontal();
    /// Empty room along the row (or downward outside a row), pixels.
    static void Space(float px);
    /// True in the frame a press that began on it is released on it.
    static bool Button(const std::string& label, float widthPx, float heightPx);
    /// Edits `text` while focused (a press on it focuses it, a press elsewhere ends that):
    /// letters, space and backspace. Returns true in a frame the text changed.
    static bool TextField(std::string& text, float widthPx, float heightPx);
    /// True when this frame's widgets cover the window point.
    static bool Covers(Vec2 windowPx);

    /// Draws the widgets of the latest frame; the UI renderer calls this last.
    static void Draw(DrawContext& context);
};

}  // namespace rungle
