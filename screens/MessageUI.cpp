/*
 * Fills the popup's two labels and shows it; both Setup overloads return the panel itself, so
 * calls can be chained.
 */
#include "screens/MessageUI.h"

#include "platform/InstanceSlots.h"
#include "platform/Log.h"

namespace rungle {

void MessageUI::PostInit() {
    RegisterInstance(Instance, this);
}

void MessageUI::Show(const std::string& text) {
    // "\n" is a line break of the label.
    std::string rich = text;
    // The search resumes at the inserted tag, which holds no newline, so the loop ends.
    for (size_t at = rich.find('\n'); at != std::string::npos; at = rich.find('\n', at)) rich.replace(at, 1, "<br>");
    if (Instance) Instance->Setup(rich);
    else Log::Info("MESSAGE: " + text);
}

MessageUI& MessageUI::Setup(const std::string& message) { return Setup("MESSAGE", message); }

MessageUI& MessageUI::Setup(const std::string& title, const std::string& message) {
    if (message_TMP) message_TMP->SetText(message);
    if (tittle_TMP) tittle_TMP->SetText(title);
    Active();
    return *this;
}

}  // namespace rungle
