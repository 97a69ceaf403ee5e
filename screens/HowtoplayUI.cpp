#include "screens/HowtoplayUI.h"

#include "platform/Engine.h"
#include "presentation/SoundManager.h"

namespace rungle {
namespace {

const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { HowtoplayUI::Instance = nullptr; });
    return true;
}();

}  // namespace

void HowtoplayUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void HowtoplayUI::Active() {
    Panel::Active();
    didClick = false;
}

void HowtoplayUI::Button_Close() {
    if (didClick) return;
    didClick = true;
    SoundManager::Play(SFX::clickSFX);
    Hide();
}

}  // namespace rungle
