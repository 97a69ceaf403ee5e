#pragma once
// Notifications: the device's local-notification service. It keeps the scheduled notifications
// (identifier, channel, title, text, fire time) in "notifications.json" in the data folder, so they
// outlive the run that scheduled them; cancels them; clears the displayed ones; and remembers the
// one the player opened the app through. A backend may install a display (the desktop shows due
// notifications with the system's notification daemon); without one, a due notification is only
// moved to the displayed list. Knows nothing of the game's texts or schedule.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rungle {

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::int64_t fireUnixSec = 0;  ///< seconds since 1970-01-01 UTC
};

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;  ///< 3 is the platform's default importance
};

/// Where due notifications are shown; the desktop backend puts libnotify behind it.
class INotificationDisplay {
public:
    virtual ~INotificationDisplay() = default;
    virtual bool Show(const ScheduledNotification& n) = 0;
    /// Closes every notification this display has shown.
    virtual void CloseAll() = 0;
};

class Notifications {
public:
    static void SetDisplay(std::unique_ptr<INotificationDisplay> display);

    static void RegisterChannel(const NotificationChannel& channel);
    /// Adds `n`, replacing a scheduled one with the same id and channel. Saved at once.
    static bool Schedule(const ScheduledNotification& n);
    static bool CancelAllScheduled();
    /// Closes what is shown and forgets it.
    static bool CancelAllDisplayed();
    /// Scheduled ones, earliest first, read from the data folder.
    static std::vector<ScheduledNotification> Scheduled();
    static std::vector<ScheduledNotification> Displayed();
    static std::vector<NotificationChannel> Channels();

    /// Shows every notification due at `nowUnixSec` and moves it to the displayed list. Returns how
    /// many were shown.
    static int DeliverDue(std::int64_t nowUnixSec);

    /// The notification the app was opened through in this run, if any.
    static std::optional<ScheduledNotification> LastOpened();
    /// Records that the player opened the app through `n` (the display's click, or a launch
    /// option); read by LastOpened in the next run.
    static void MarkOpened(const ScheduledNotification& n);

    /// Forgets the per-run state (the opening notification); for a restart. The display stays.
    static void ResetRun();
};

}  // namespace rungle
