#pragma once
// MainScene: the game's scene, created in the order the start-up relies on — the app controller,
// the level flow and its catalogue, the gameplay manager with the puzzle, the statistics, the
// wallet, sound, theme, the review prompt and tracking hooks, then the canvas with the panel
// manager and every panel, and the coin flight over them.
#include "platform/Scene.h"

namespace rungle {

void BuildMainScene(Scene& scene);

}  // namespace rungle
