/*
 * Closes the popup once per showing: didClick blocks repeated presses until OnShown clears it.
 */
#include "screens/HowtoplayUI.h"

#include "presentation/SoundManager.h"

namespace rungle {

void HowtoplayUI::Button_Close() {
    if (didClick) return;
    didClick = true;
    SoundManager::Play(SFX::clickSFX);
    Hide();
}

}  // namespace rungle
