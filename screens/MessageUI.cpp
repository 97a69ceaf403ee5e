#include "screens/MessageUI.h"

#include "platform/Engine.h"
#include "services/ServiceLinks.h"

namespace rungle {
namespace {

const bool kResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { MessageUI::Instance = nullptr; });
    return true;
}();

}  // namespace

void MessageUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MessageUI::PostInit() {
    Instance = this;
    // The services' "Ads not available" note comes here; "\n" is a line break of the label.
    ServiceLinks::showMessage = [](const std::string& text) {
        std::string rich = text;
        for (size_t at = rich.find('\n'); at != std::string::npos; at = rich.find('\n', at)) rich.replace(at, 1, "<br>");
        if (Instance) Instance->Setup(rich);
    };
}

MessageUI& MessageUI::Setup(const std::string& message) { return Setup("MESSAGE", message); }

MessageUI& MessageUI::Setup(const std::string& title, const std::string& message) {
    if (message_TMP) message_TMP->SetText(message);
    if (tittle_TMP) tittle_TMP->SetText(title);
    Active();
    return *this;
}

}  // namespace rungle
