#pragma once
// Clipboard: puts text on the system clipboard. The desktop backend hands it to the window
// system; without one (the headless driver) the text is only kept, so a script can read it back.
// Knows nothing of what is copied.
#include <functional>
#include <string>

namespace rungle {

class Clipboard {
public:
    /// Copies the text; true when it was handed on (always true when only kept).
    static bool SetText(const std::string& text);
    /// The text last copied in this process.
    static const std::string& lastText();
    /// Where SetText hands the text; the desktop loop sets it. Empty: keep it only.
    static void SetBackend(std::function<bool(const std::string&)> backend);
};

}  // namespace rungle
