#include "screens/AccessibilityUI.h"

#include "data/AccessPrefs.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "presentation/SoundManager.h"
#include "screens/SwitchButton.h"

namespace rungle {

void AccessibilityUI::PostInit() { RegisterInstance(Instance, this); }

void AccessibilityUI::OnShown() { Setup(); }

void AccessibilityUI::Setup() {
    if (buttonShapes) buttonShapes->SetState(AccessPrefs::ShapeMarks());
    if (buttonContrast) buttonContrast->SetState(AccessPrefs::HighContrast());
    if (buttonMotion) buttonMotion->SetState(AccessPrefs::ReducedMotionChosen());
    if (textSizeText) textSizeText->SetText(std::to_string(AccessPrefs::TextSize()) + " %");
    if (systemMotionNote) systemMotionNote->SetActive(AccessPrefs::SystemReducedMotion());
}

void AccessibilityUI::Button_Close() {
    SoundManager::Play(SFX::clickSFX);
    Close();
}

void AccessibilityUI::Button_Shapes() {
    SoundManager::Play(SFX::clickSFX);
    AccessPrefs::SetShapeMarks(!AccessPrefs::ShapeMarks());
    Setup();
}

void AccessibilityUI::Button_Contrast() {
    SoundManager::Play(SFX::clickSFX);
    AccessPrefs::SetHighContrast(!AccessPrefs::HighContrast());
    Setup();
}

void AccessibilityUI::Button_TextSize() {
    SoundManager::Play(SFX::clickSFX);
    AccessPrefs::SetTextSize(AccessPrefs::NextTextSize(AccessPrefs::TextSize()));
    Setup();
}

void AccessibilityUI::Button_Motion() {
    SoundManager::Play(SFX::clickSFX);
    AccessPrefs::SetReducedMotion(!AccessPrefs::ReducedMotionChosen());
    Setup();
}

}  // namespace rungle
