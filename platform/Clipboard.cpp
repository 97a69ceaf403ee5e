/*
 * Keeps the last copied text and hands it to a replaceable backend, if one is set.
 */
#include "platform/Clipboard.h"

#include "platform/Log.h"

namespace rungle {
namespace {

std::string& Last() {
    static std::string text;
    return text;
}

std::function<bool(const std::string&)>& Backend() {
    static std::function<bool(const std::string&)> backend;
    return backend;
}

}  // namespace

// The text is stored before the backend is asked, so lastText returns it even when the backend
// refuses.
bool Clipboard::SetText(const std::string& text) {
    Last() = text;
    if (!Backend()) {
        Log::Info("clipboard: " + text);
        return true;
    }
    if (Backend()(text)) return true;
    Log::Error("clipboard: the window system refused the text");
    return false;
}

const std::string& Clipboard::lastText() { return Last(); }

void Clipboard::SetBackend(std::function<bool(const std::string&)> backend) { Backend() = std::move(backend); }

}  // namespace rungle
