#include "platform/backends/sdl/DesktopNotifier.h"

#include <libnotify/notify.h>

#include "platform/Log.h"

namespace rungle {

DesktopNotifier::DesktopNotifier() {
    ready_ = notify_init("Rungle");
    if (!ready_) Log::Error("notify: no desktop notification service; due notifications are not shown");
}

DesktopNotifier::~DesktopNotifier() {
    for (void* n : shown_) g_object_unref(G_OBJECT(n));
    if (ready_) notify_uninit();
}

bool DesktopNotifier::Show(const ScheduledNotification& n) {
    if (!ready_) return false;
    NotifyNotification* note = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
    GError* error = nullptr;
    if (!notify_notification_show(note, &error)) {
        Log::Error(Format("notify: cannot show '%s' (%s)", n.title.c_str(), error ? error->message : "unknown"));
        if (error) g_error_free(error);
        g_object_unref(G_OBJECT(note));
        return false;
    }
    shown_.push_back(note);
    return true;
}

void DesktopNotifier::CloseAll() {
    for (void* p : shown_) {
        auto* note = static_cast<NotifyNotification*>(p);
        notify_notification_close(note, nullptr);
        g_object_unref(G_OBJECT(note));
    }
    shown_.clear();
}

}  // namespace rungle
