#pragma once
// AccessibilityUI: the settings' accessibility section, a popup opened from the settings panel —
// shapes on the letter marks, reduced motion, high contrast and the text size (100, 115, 130 %). Each switch writes its choice through AccessPrefs at once; the looks that follow a
// choice listen to AccessPrefs themselves.
#include <array>
#include <vector>

#include "screens/Panel.h"

namespace rungle {

class RectTransform;
class SwitchButton;

class AccessibilityUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline AccessibilityUI* Instance = nullptr;

    SwitchButton* buttonShapes = nullptr;
    SwitchButton* buttonMotion = nullptr;
    SwitchButton* buttonContrast = nullptr;
    /// "Also asked for by this device" under the motion switch; shown while the system asks.
    GameObject* systemMotionNote = nullptr;
    /// A row of the card (a switch, a caption, a note, a segment) where it is laid out with the
    /// system's note shown.
    struct Row {
        RectTransform* rect;
        float y;
    };
    /// Every row but the title, the close button and the system's note. While the note is hidden
    /// the rows below it close up, and the card's rows move down by half the note's room, so the
    /// card keeps its size (it covers the settings card it opens over) without a hole.
    std::vector<Row> rows;
    /// Where the system's note sits and the room its row takes.
    float systemMotionNoteY = 0;
    float systemMotionNoteRoom = 0;
    /// The text size's segments, one per AccessPrefs::TEXT_SIZES entry; the chosen one is on.
    std::array<SwitchButton*, 3> buttonTextSizes{};

    void PostInit() override;
    void Setup();
    void Button_Close();
    void Button_Shapes();
    void Button_Motion();
    void Button_Contrast();
    /// Chooses one of AccessPrefs::TEXT_SIZES; every label follows at once.
    void Button_TextSize(int percent);

protected:
    void OnShown() override;

private:
    void LayOutRows(bool noteShown);
};

}  // namespace rungle
