/*
 * Runs one settings panel in two variants and passes presses on to the audio buttons, the theme
 * handler and other panels. Active(source) lays out the variant and then shows the panel, and
 * OnShown brings the switches up to date. The plain Active() skips the layout step, so the panel
 * keeps the variant it had last.
 */
#include "screens/SettingUI.h"

#include "flow/GameController.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/ui/RectTransform.h"
#include "presentation/SoundManager.h"
#include "presentation/ThemeHandler.h"
#include "screens/AccessibilityUI.h"
#include "screens/Button_Audio.h"
#include "screens/HomeUI.h"
#include "screens/HowtoplayUI.h"
#include "screens/SwitchButton.h"
#include "services/AppTrackingListenner.h"
#include "services/MasterControl.h"

namespace rungle {

void SettingUI::PostInit() {
    RegisterInstance(Instance, this);
    if (versionText) versionText->SetText("Version " + Application::version());
}

void SettingUI::Active(int source) {
    // The layout comes first, so the panel does not appear with the title and size of the previous
    // variant.
    SetupVisual(source);
    Active();
}

void SettingUI::SetupVisual(int source) {
    const bool fromGame = source != 0;
    if (HomeButtonObject) HomeButtonObject->SetActive(fromGame);
    if (HowToPlayObj) HowToPlayObj->SetActive(fromGame);
    if (panelRectTrans) panelRectTrans->sizeDelta = fromGame ? sizeGame : sizeHome;
    if (titleText) titleText->SetText(fromGame ? "PAUSE" : "SETTINGS");
}

void SettingUI::OnShown() { Setup(); }

// The dark mode is read from the handler on each showing, not remembered here, so a change made
// elsewhere is picked up.
void SettingUI::Setup() {
    if (buttonSound) buttonSound->Setup();
    if (buttonVibration) buttonVibration->Setup();
    if (buttonMusic) buttonMusic->Setup();
    if (buttonDarkmode) buttonDarkmode->SetState(ThemeHandler::IsDark());
}

void SettingUI::Button_Close() {
    SoundManager::Play(SFX::clickSFX);
    Close();
}

void SettingUI::Button_Sound() {
    if (buttonSound) buttonSound->OnClick();
    // Played after the button has handled the press, so the click comes under whatever setting the
    // press leaves.
    SoundManager::Play(SFX::clickSFX);
}

void SettingUI::Button_Vibrate() {
    if (buttonVibration) buttonVibration->OnClick();
    SoundManager::Play(SFX::clickSFX);
}

void SettingUI::Button_Music() {
    if (buttonMusic) buttonMusic->OnClick();
    SoundManager::Play(SFX::clickSFX);
}

void SettingUI::Button_Tutorial() {
    SoundManager::Play(SFX::clickSFX);
    if (HowtoplayUI::Instance) HowtoplayUI::Instance->Active();
}

// Home is shown before this panel is hidden, and Deactive skips the closing animation. The
// interstitial is tried last; the tracking popup is asked for only when no ad was shown, which
// includes having no MasterControl, so the two do not come up together.
void SettingUI::Button_Home() {
    SoundManager::Play(SFX::clickSFX);
    if (HomeUI::Instance) HomeUI::Instance->Active();
    if (GameController::Instance) GameController::Instance->BackHome();
    Deactive();
    const bool shown = MasterControl::Instance && MasterControl::Instance->ShowInterstitialAd(true);
    if (!shown && AppTrackingListenner::Instance) AppTrackingListenner::Instance->ShowPopUp();
}

void SettingUI::Button_DarkMode() {
    SoundManager::Play(SFX::clickSFX);
    // Worked out once and given to both the handler and the switch, so the two agree while the
    // panel stays open.
    const bool dark = !ThemeHandler::IsDark();
    // The handler keeps the mode under its own key and reads it back at the next start.
    ThemeHandler::SetDarkMode(dark);
    if (buttonDarkmode) buttonDarkmode->SetState(dark);
}

void SettingUI::Button_Accessibility() {
    SoundManager::Play(SFX::clickSFX);
    if (AccessibilityUI::Instance) AccessibilityUI::Instance->Active();
}

void SettingUI::AskPanel_Yes() { SoundManager::Play(SFX::clickSFX); }

void SettingUI::AskPanel_No() { SoundManager::Play(SFX::clickSFX); }

}  // namespace rungle
