#pragma once
// ScreenLayout: fits the main scene's panels to screens from 9:20 phones to 3:4 tablets, with the
// layout adapters a scene editor would place. The panels are laid out on the 9:16 canvas from its
// centre; on a taller canvas their top and bottom bars are pinned to the canvas's edges, each
// full-screen panel keeps clear of the camera cut-out (SafeAreaHandler) and of the advertising
// banner (BannerBand), and the gameplay board hangs under the top bar while the keyboard stands on
// the bottom one. On a 9:16 screen nothing moves. Knows nothing of what the panels show.
namespace rungle {

class GameObject;

/// Adds the adapters to every panel under `panels` (the panel manager's object). Call once the
/// panels are built and before the scene starts.
void AdaptPanelsToScreen(GameObject& panels);

}  // namespace rungle
