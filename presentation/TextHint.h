#pragma once
// TextHint: a self-updating label showing the number of hints held, following
// PrefInfo.onHintChanged. With isAutoUpdateText it listens only while shown; with isUsingAnim it
// plays the "in" trigger on each change. Knows nothing of the screen.
#include <string>

#include "platform/Callbacks.h"
#include "platform/Component.h"

namespace rungle {

class Animator;
class Text;

class TextHint : public ComponentOf<TextHint> {
public:
    Text* tmp = nullptr;           ///< the label; the object's own when unset
    Animator* animator = nullptr;  ///< the object's own when unset
    bool isAutoUpdateText = false;
    bool isUsingAnim = false;

    /// Label = PrefInfo::GetHint().
    void UpdateText();

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const std::string& text);
    CallbackId listener_ = 0;
};

}  // namespace rungle
