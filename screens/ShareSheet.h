#pragma once
// ShareSheet: hands a text to whatever the platform shares with (Sharing: the clipboard on the
// desktop and under the driver, Web Share, else the clipboard, in the browser) and logs how it
// ended and where the text went as "Share result: ..., selected app: ...". The screen's short
// note is shown only once the clipboard took the text: a share sheet shows its own outcome, and a
// closed or failed share needs no word. Knows nothing of what is shared.
#include <string>

#include "platform/Sequence.h"

namespace rungle {

class Component;
class GameObject;

class ShareSheet {
public:
    /// True when the text was handed on. Once the clipboard took it (at once on the desktop,
    /// later in the browser) and while `owner` is still alive and shown, shows `note` (may be
    /// null) for a moment; `hide` is the owner's slot for the hiding, so a second share starts
    /// the note's time again.
    static bool Share(const std::string& text, Component& owner, GameObject* note, SequenceHandle& hide);
};

}  // namespace rungle
