#include "presentation/SoundManager.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace rungle {
namespace {

const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { SoundManager::Instance = nullptr; });
    return true;
}();

const char* SfxName(SFX name) {
    switch (name) {
        case SFX::clickSFX: return "clickSFX";
        case SFX::keyboard: return "keyboard";
        case SFX::keyboardDelete: return "keyboardDelete";
    }
    return "?";
}

}  // namespace

void SoundManager::Awake() {
    if (!Instance) Instance = this;
}

void SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SoundManager::PlaySFX(SFX name, float volume, float delaySec) {
    (void)volume;
    (void)delaySec;
    Log::Info(std::string("SFX ") + SfxName(name));
}

void SoundManager::Play(SFX name, float volume, float delaySec) {
    if (Instance) Instance->PlaySFX(name, volume, delaySec);
}

}  // namespace rungle
