#pragma once
// ShareSheet: hands a text to whatever the platform shares with — the clipboard on the desktop
// and under the driver, Web Share (else the clipboard) in the browser — and logs the result as
// "Share result: ...". Knows nothing of what is shared.
#include <string>

namespace rungle {

class ShareSheet {
public:
    /// True when the text was handed on.
    static bool Share(const std::string& text);
};

}  // namespace rungle
