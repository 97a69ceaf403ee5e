#pragma once
// MessageUI: a popup with a title and a message, closed by OK or Close. Knows nothing of who
// shows it.
#include <string>

#include "platform/ui/ITextLabel.h"
#include "screens/Panel.h"

namespace rungle {

class MessageUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline MessageUI* Instance = nullptr;
    /// Set in the scene; either may be null.
    ITextLabel* tittle_TMP = nullptr;
    ITextLabel* message_TMP = nullptr;

    void PostInit() override;
    /// Title "MESSAGE".
    MessageUI& Setup(const std::string& message);
    /// A note from anywhere in the game (the services' "Ads not available"): shown in the popup,
    /// with its "\n" as line breaks; before the popup exists, an information line.
    static void Show(const std::string& text);
    MessageUI& Setup(const std::string& title, const std::string& message);
    /// "MESSAGE", "Coming soon.".
    void SetupComingSoon() { Setup("MESSAGE", "Coming soon."); }
    void Button_Ok() { Deactive(); }
    void Button_Close() { Deactive(); }
};

}  // namespace rungle
