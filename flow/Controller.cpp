/*
 * Keeps one app-level controller registered and announces the end of the remote fetch to listeners
 * before deciding on the starting coins. The other methods hand their request on to the home
 * screen, the level flow, the preferences or the event system.
 */
#include "flow/Controller.h"

#include "data/CoinManage.h"
#include "data/PrefInfo.h"
#include "data/PrefKeys.h"
#include "flow/GameController.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "screens/HomeUI.h"

namespace rungle {
void Controller::Awake() {
    Time::SetTargetFrameRate(60);
    // Returning before RegisterInstance keeps Instance on the first controller.
    if (Instance) {
        GameObject::Destroy(gameObject());
        return;
    }
    RegisterInstance(Instance, this);
}

void Controller::FetchFirebaseDone() {
    onFirebaseFetchDone.Invoke();
    if (Prefs::GetInt(PrefKeys::TUTORIAL_REWARD, 0) != 0) return;
    // The key's presence is the mark, whatever its value, so a later fetch pays nothing more.
    if (Prefs::HasKey(PrefKeys::START_COIN)) return;
    Prefs::Transaction([] {  // the mark and the coins it stands for go together
        Prefs::SetInt(PrefKeys::START_COIN, 1);
        CoinManage::AddGem(START_COIN);
    });
}

void Controller::SetUpHome() {
    if (HomeUI::Instance) HomeUI::Instance->Active();
    if (GameController::Instance) GameController::Instance->SetupHome();
}

void Controller::SetDarkMode(bool isDarkMode) { PrefInfo::SetDarkMode(isDarkMode); }

bool Controller::IsTest() { return Instance ? Instance->isTest : Application::SceneValue("isTest") == "1"; }

bool Controller::IsPointerOverUIObject() { return EventSystem::IsPointerOverUI(); }

}  // namespace rungle
