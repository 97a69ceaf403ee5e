#include "services/ServiceLinks.h"

#include "services/Connectivity.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "presentation/ThemeHandler.h"

namespace rungle {
namespace {

const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] {
        ServiceLinks::appControllerExists = nullptr;
        ServiceLinks::fetchFirebaseDone = nullptr;
        ServiceLinks::isTest = nullptr;
        ServiceLinks::isLoadingDone = nullptr;
        ServiceLinks::showMessage = nullptr;
        ServiceLinks::setMusicAndSoundAds = nullptr;
        ServiceLinks::setTheme = nullptr;
    });
    return true;
}();

}  // namespace

bool ServiceLinks::AppControllerExists() { return appControllerExists && appControllerExists(); }

void ServiceLinks::FetchFirebaseDone() {
    if (fetchFirebaseDone) fetchFirebaseDone();
}

bool ServiceLinks::IsTest() { return isTest ? isTest() : Application::SceneValue("isTest") == "1"; }

bool ServiceLinks::IsLoadingDone() { return isLoadingDone ? isLoadingDone() : true; }

void ServiceLinks::ShowMessage(const std::string& text) {
    if (showMessage) showMessage(text);
    else Log::Info("MESSAGE: " + text);
}

void ServiceLinks::SetMusicAndSoundAds(bool on) {
    // SOUND: the sound manager's SetMusicAndSoundAds(on) comes with the sound issue; it sets this
    // link (or the call goes straight to SoundManager::Instance here) when it lands.
    if (setMusicAndSoundAds) setMusicAndSoundAds(on);
    else Log::Info(on ? "ads: sound back" : "ads: sound muted");
}

bool ServiceLinks::IsReachable() { return Connectivity::isReachable()(); }

void ServiceLinks::CheckInternet() { Connectivity::CheckInternet(); }

void ServiceLinks::SetTheme(int index) {
    if (setTheme) {
        setTheme(index);
    } else if (ThemeHandler::Instance) {
        // Until the theme switcher stores themes itself, apply the look and keep dark mode.
        ThemeHandler::Instance->SetLook(static_cast<Theme>(index), ThemeHandler::Instance->isDarkMode);
    }
}

}  // namespace rungle
