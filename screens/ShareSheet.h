#pragma once
// ShareSheet: hands a text to whatever the platform shares with (Sharing: the clipboard on the
// desktop and under the driver, Web Share, else the clipboard, in the browser) and logs how it
// ended and where the text went as "Share result: ..., selected app: ...". Knows nothing of what
// is shared.
#include <string>

namespace rungle {

class ShareSheet {
public:
    /// True when the text was handed on.
    static bool Share(const std::string& text);
};

}  // namespace rungle
