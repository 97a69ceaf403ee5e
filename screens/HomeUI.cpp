#include "screens/HomeUI.h"

#include <charconv>

#include "flow/Controller.h"
#include "flow/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/DebugUI.h"
#include "screens/MessageUI.h"
#include "screens/ScreenSound.h"
#include "screens/SettingUI.h"

namespace rungle {
namespace {

const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { HomeUI::Instance = nullptr; });
    return true;
}();

}  // namespace

void HomeUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void HomeUI::Button_PlayNow() {
    ScreenSound::Click();
    if (GameController::Instance) GameController::Instance->PlayHome();
    Deactive();
}

void HomeUI::Button_Setting() {
    ScreenSound::Click();
    if (SettingUI::Instance) SettingUI::Instance->Active(0);
}

void HomeUI::Button_ComingSoon() {
    ScreenSound::Click();
    if (MessageUI::Instance) MessageUI::Instance->SetupComingSoon();
}

void HomeUI::Button_ShopSkin() {
    ScreenSound::Click();
    Deactive();
}

void HomeUI::ButtonClickSoundEff() { ScreenSound::Click(); }

void HomeUI::DebugPlay(const std::string& levelText) {
    int number = 0;
    const char* end = levelText.data() + levelText.size();
    auto [ptr, ec] = std::from_chars(levelText.data(), end, number);
    if (ec != std::errc() || ptr != end || levelText.empty()) return;
    if (GameController::Instance) GameController::Instance->PlayHome(number);
    Deactive();
}

void HomeUI::Update() {
    if (!Controller::Instance || !Controller::Instance->isTest) return;
    DebugUI::BeginHorizontal();
    DebugUI::Space(150);
    DebugUI::TextField(level, 300, 200);
    const bool play = DebugUI::Button("Play", 200, 200);
    DebugUI::EndHorizontal();
    if (play) DebugPlay(level);
}

}  // namespace rungle
