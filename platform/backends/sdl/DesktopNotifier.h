#pragma once
// DesktopNotifier: shows the game's due notifications on the desktop through the system's
// notification daemon (libnotify). Without a daemon (no session bus) it logs once and shows
// nothing; the schedule is unaffected. Knows nothing of the game's texts.
#include <memory>
#include <vector>

#include "platform/notify/Notifications.h"

namespace rungle {

class DesktopNotifier : public INotificationDisplay {
public:
    DesktopNotifier();
    ~DesktopNotifier() override;
    bool Show(const ScheduledNotification& n) override;
    void CloseAll() override;

private:
    bool ready_ = false;
    std::vector<void*> shown_;  ///< NotifyNotification objects, released in CloseAll
};

}  // namespace rungle
