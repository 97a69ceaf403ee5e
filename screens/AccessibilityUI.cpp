/*
 * Shows the accessibility choices and changes them: a switch's handler plays the click, writes the
 * opposite of the stored value and runs Setup, which reads everything back, so the switches show
 * what AccessPrefs holds. OnShown runs the same Setup.
 */
#include "screens/AccessibilityUI.h"

#include "data/AccessPrefs.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/ui/RectTransform.h"
#include "presentation/SoundManager.h"
#include "screens/SwitchButton.h"

namespace rungle {

void AccessibilityUI::PostInit() { RegisterInstance(Instance, this); }

void AccessibilityUI::OnShown() { Setup(); }

void AccessibilityUI::Setup() {
    if (buttonShapes) buttonShapes->SetState(AccessPrefs::ShapeMarks());
    if (buttonMotion) buttonMotion->SetState(AccessPrefs::ReducedMotionChosen());
    if (buttonContrast) buttonContrast->SetState(AccessPrefs::HighContrast());
    const bool noteShown = AccessPrefs::SystemReducedMotion();
    if (systemMotionNote) systemMotionNote->SetActive(noteShown);
    LayOutRows(noteShown);
    for (size_t i = 0; i < buttonTextSizes.size(); ++i)
        if (buttonTextSizes[i]) buttonTextSizes[i]->SetState(AccessPrefs::TEXT_SIZES[i] == AccessPrefs::TextSize());
}

void AccessibilityUI::LayOutRows(bool noteShown) {
    const float half = noteShown ? 0 : systemMotionNoteRoom / 2;
    // Counted from the laid-out row.y and not from the current position, so repeated calls do not
    // add up. With the note at 0 and a room of 40, hiding it takes a row at 50 to 30 and one at
    // -50 to -30.
    for (const Row& row : rows) row.rect->anchoredPosition.y = row.y + (row.y < systemMotionNoteY ? half : -half);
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

void AccessibilityUI::Button_Motion() {
    SoundManager::Play(SFX::clickSFX);
    // Flips the player's own choice; the device's request is read apart from it, for the note.
    AccessPrefs::SetReducedMotion(!AccessPrefs::ReducedMotionChosen());
    Setup();
}

void AccessibilityUI::Button_Contrast() {
    SoundManager::Play(SFX::clickSFX);
    AccessPrefs::SetHighContrast(!AccessPrefs::HighContrast());
    Setup();
}

void AccessibilityUI::Button_TextSize(int percent) {
    SoundManager::Play(SFX::clickSFX);
    AccessPrefs::SetTextSize(percent);
    Setup();
}

}  // namespace rungle
