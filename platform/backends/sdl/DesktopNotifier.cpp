/*
 * Puts notifications on the desktop through libnotify and hears of clicks and closings through
 * GLib callbacks. Show keeps one reference to each shown object in shown_; OnClosed, CloseAll or
 * the destructor gives it back through Release. The callbacks are dispatched while Pump turns
 * GLib's default main context, so Pump has to be called regularly for clicked_ and showing_ to
 * follow the daemon. Both flags are static, shared by all instances.
 */
#include "platform/backends/sdl/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <algorithm>

#include "platform/Log.h"

namespace rungle {

DesktopNotifier::DesktopNotifier() {
    ready_ = notify_init("Rungle");
    if (!ready_) Log::Error("notify: no desktop notification service; due notifications are not shown");
}

DesktopNotifier::~DesktopNotifier() {
    for (void* n : shown_) Release(n);
    showing_ = false;
    if (ready_) notify_uninit();
}

bool DesktopNotifier::Show(const ScheduledNotification& n) {
    if (!ready_) return false;
    // The summary is plain text to the daemon; only the body is read as markup.
    NotifyNotification* note = notify_notification_new(n.title.c_str(), BodyMarkup(n.text).c_str(), nullptr);
    // The "default" action is a click on the notification itself; the copy lives as long as it.
    notify_notification_add_action(note, "default", "Play", NOTIFY_ACTION_CALLBACK(&DesktopNotifier::OnClicked),
                                   new ScheduledNotification(n),
                                   [](gpointer copy) { delete static_cast<ScheduledNotification*>(copy); });
    GError* error = nullptr;
    if (!notify_notification_show(note, &error)) {
        Log::Error(Format("notify: cannot show '%s' (%s)", n.title.c_str(), error ? error->message : "unknown"));
        if (error) g_error_free(error);
        // A failed note never enters shown_, so its reference has to be dropped here.
        g_object_unref(G_OBJECT(note));
        return false;
    }
    g_signal_connect(note, "closed", G_CALLBACK(&DesktopNotifier::OnClosed), this);
    shown_.push_back(note);
    showing_ = true;
    return true;
}

void DesktopNotifier::OnClicked(void*, char*, void* shown) {
    const auto& n = *static_cast<const ScheduledNotification*>(shown);
    Log::Info(Format("notify: the player came back through notification %d", n.id));
    Notifications::MarkOpened(n);
    clicked_ = true;
}

void DesktopNotifier::OnClosed(void* note, void* self) {
    auto* notifier = static_cast<DesktopNotifier*>(self);
    auto& shown = notifier->shown_;
    auto it = std::find(shown.begin(), shown.end(), note);
    if (it == shown.end()) return;
    shown.erase(it);
    notifier->Release(note);  // the signal holds its own reference until it returns
    showing_ = !shown.empty();
}

void DesktopNotifier::Release(void* note) {
    // Finds the handler by the `this` that Show connected it with; a note that outlives our
    // reference then cannot call OnClosed on a destroyed notifier.
    g_signal_handlers_disconnect_by_data(note, this);
    g_object_unref(G_OBJECT(note));
}

bool DesktopNotifier::Pump() {
    // FALSE keeps each turn from blocking, and the loop ends once nothing is ready. OnClicked runs
    // in here, so clicked_ is read afterwards; two clicks handled in one call give a single true.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    const bool clicked = clicked_;
    clicked_ = false;
    return clicked;
}

void DesktopNotifier::CloseAll() {
    for (void* p : shown_) {
        auto* note = static_cast<NotifyNotification*>(p);
        notify_notification_close(note, nullptr);
        Release(note);
    }
    shown_.clear();
    showing_ = false;
}

}  // namespace rungle
