#pragma once
// Sharing: hands a text to the platform's way of sharing it — a share sheet where the backend has
// one (the browser's Web Share), else the clipboard — and says how it went once that is known: the
// clipboard answers at once, a sheet only after the player chose in it. Knows nothing of what is
// shared.
#include <functional>
#include <string>

namespace rungle {

class Sharing {
public:
    /// How a share ended: the result's name ("Completed", "Dismissed", "Failed") and where the
    /// text went ("clipboard", "share sheet").
    using Done = std::function<void(const std::string& result, const std::string& target)>;
    /// A backend's sheet: true when it took the text; calls `done` once, maybe later.
    using Sheet = std::function<bool(const std::string& text, Done done)>;

    /// True when the text was handed on. `done` hears the outcome, also of a refusal.
    static bool Share(const std::string& text, Done done);
    /// The backend's sheet; empty (the desktop, the driver): the clipboard.
    static void SetSheet(Sheet sheet);
};

}  // namespace rungle
