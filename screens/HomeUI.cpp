/*
 * Turns button presses on the home screen into calls on the level flow and on the other screens'
 * shared instances. Each Button_ handler plays the click sound first, then tests the target's
 * Instance, so a target that is not registered is skipped. Update draws the debug row and passes
 * its text to DebugPlay, which ends in the same PlayHome flow as the Play button.
 */
#include "screens/HomeUI.h"

#include <charconv>

#include "flow/Controller.h"
#include "flow/GameController.h"
#include "platform/ui/DebugUI.h"
#include "presentation/SoundManager.h"
#include "screens/DailyUI.h"
#include "screens/MessageUI.h"
#include "screens/SettingUI.h"
#include "screens/StatsUI.h"

namespace rungle {

void HomeUI::Button_PlayNow() {
    SoundManager::Play(SFX::clickSFX);
    if (GameController::Instance) GameController::Instance->PlayHome();
    Deactive();
}

void HomeUI::Button_Setting() {
    SoundManager::Play(SFX::clickSFX);
    if (SettingUI::Instance) SettingUI::Instance->Active(0);
}

void HomeUI::Button_ComingSoon() {
    SoundManager::Play(SFX::clickSFX);
    if (MessageUI::Instance) MessageUI::Instance->SetupComingSoon();
}

void HomeUI::Button_Daily() {
    SoundManager::Play(SFX::clickSFX);
    // Leaves home up when there is no daily screen to take its place.
    if (!DailyUI::Instance) return;
    DailyUI::Instance->Active();
    Deactive();
}

void HomeUI::Button_Stats() {
    SoundManager::Play(SFX::clickSFX);
    if (StatsUI::Instance) StatsUI::Instance->Active();
}

void HomeUI::Button_ShopSkin() {
    SoundManager::Play(SFX::clickSFX);
    Deactive();
}

void HomeUI::ButtonClickSoundEff() { SoundManager::Play(SFX::clickSFX); }

void HomeUI::DebugPlay(const std::string& levelText) {
    int number = 0;
    const char* end = levelText.data() + levelText.size();
    auto [ptr, ec] = std::from_chars(levelText.data(), end, number);
    // The whole text must be one int: "12" passes, "12a" stops short of the end, and "" or a
    // number too large for int fails.
    if (ec != std::errc() || ptr != end || levelText.empty()) return;
    if (GameController::Instance) GameController::Instance->PlayHome(number);
    Deactive();
}

void HomeUI::Update() {
    if (!Controller::Instance || !Controller::Instance->isTest) return;
    DebugUI::BeginHorizontal();
    DebugUI::Space(150);
    DebugUI::TextField(level, 300, 200);
    // The press is kept until the row is closed, so EndHorizontal has run before DebugPlay hides
    // this screen.
    const bool play = DebugUI::Button("Play", 200, 200);
    DebugUI::EndHorizontal();
    if (play) DebugPlay(level);
}

}  // namespace rungle
