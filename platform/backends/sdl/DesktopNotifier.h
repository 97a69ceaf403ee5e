#pragma once
// DesktopNotifier: shows the game's due notifications on the desktop through the system's
// notification daemon (libnotify). Clicking one records that the player came back through it and
// brings the window forward. Without a daemon (no session bus) it logs once and shows nothing;
// the schedule is unaffected. Knows nothing of the game's texts.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/notify/Notifications.h"

namespace rungle {

class DesktopNotifier : public INotificationDisplay {
public:
    DesktopNotifier();
    ~DesktopNotifier() override;
    bool Show(const ScheduledNotification& n) override;
    void CloseAll() override;
    /// Handles what the daemon sent meanwhile (clicks on our notifications), without waiting;
    /// called once a frame. True when one was clicked since the last call.
    static bool Pump();
    /// True while one of ours is on the desktop: its click comes over the session bus, which the
    /// window's event wait does not see, so the loop pumps every kPumpSec meanwhile.
    static bool Showing() { return showing_; }
    static constexpr double kPumpSec = 0.5;
    /// The body as the daemon reads it: the notification protocol takes bodies as markup, so
    /// "&", "<", ">", '"' and "'" are written as entities and a text shows as written.
    static std::string BodyMarkup(std::string_view text) {
        std::string out;
        out.reserve(text.size());
        for (char c : text) {
            switch (c) {
                case '&': out += "&amp;"; break;
                case '<': out += "&lt;"; break;
                case '>': out += "&gt;"; break;
                case '"': out += "&quot;"; break;
                case '\'': out += "&apos;"; break;
                default: out += c;
            }
        }
        return out;
    }

private:
    static void OnClicked(void* note, char* action, void* shown);
    /// The daemon took it off the desktop (expired, dismissed, clicked): no click can come.
    static void OnClosed(void* note, void* self);
    /// Lets go of a notification of ours without hearing of it again.
    void Release(void* note);
    static inline bool clicked_ = false;
    static inline bool showing_ = false;
    bool ready_ = false;
    std::vector<void*> shown_;  ///< NotifyNotification objects, released in CloseAll
};

}  // namespace rungle
