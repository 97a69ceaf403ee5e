#pragma once
// MainScreens: the builders of the main scene's panels, one per screen or popup, each making the
// panel's object (named after its class) under the panel manager with every value a scene editor
// would set. Knows nothing of the order the scene creates them in.
#include "platform/Math.h"

namespace rungle {

class GameObject;
class LadderView;
class Rungle_GameplayController;

void BuildHomeUI(GameObject& manager);
void BuildGameUI(GameObject& manager, Rungle_GameplayController& puzzle);
void BuildWinUI(GameObject& manager);
void BuildSettingUI(GameObject& manager);
/// The settings' accessibility section, opened over the settings panel.
void BuildAccessibilityUI(GameObject& manager);
void BuildMessageUI(GameObject& manager);
void BuildCongratulationUI(GameObject& manager);
void BuildHowtoplayUI(GameObject& manager);
void BuildShopGemUI(GameObject& manager);
void BuildNotEnoughCoinPanel(GameObject& manager);
void BuildSkipLadderUI(GameObject& manager);
void BuildRewindUI(GameObject& manager);
/// The block of a ladder looked back on, `rows` rows of the two chains, at `position` in `parent`.
LadderView& BuildLadderView(GameObject& parent, Vec2 position, Vec2 size, int rows);
void BuildDailyUI(GameObject& manager);
void BuildStatsUI(GameObject& manager);
/// A coin counter with its plus button at `position`.
void BuildCoinCounter(GameObject& parent, float x, float y);

}  // namespace rungle
