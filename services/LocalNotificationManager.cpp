/*
 * Plans call-back notifications when the app is paused and shows due ones while it runs. Start
 * clears what is pending or displayed and registers the channel; a pause rebuilds the schedule
 * through SetNotification, which hands the texts one by one to Set. Set and Cancel both end in
 * ScheduleChanged, which makes the next Update look at the stored list again. Update delivers what
 * is due and asks for a frame at the soonest remaining time, so an idle screen can sleep until
 * then.
 */
#include "services/LocalNotificationManager.h"

#include <sys/utsname.h>

#include <array>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/notify/Notifications.h"

namespace rungle {
namespace {

using namespace std::chrono;

const std::array<const char*, 3> kEmojis = {"🎁", "🤩", "⏰"};
const std::array<const char*, 8> kOldReleases = {"4.0", "4.1", "4.2", "4.3", "4.4", "5.0", "5.1", "5.2"};

}  // namespace

std::string LocalNotificationManager::DefaultOsDescription() {
    utsname u{};
    if (uname(&u) != 0) return "unknown";
    return std::string(u.sysname) + " " + u.release;
}

// The remainder after whole days gives the hours: 1570 minutes is 1 day with 130 left, so 2 hours
// and 10 minutes, written "1.02:10:00".
std::string LocalNotificationManager::DelayText(int delayMin) {
    int d = delayMin / 1440, h = delayMin % 1440 / 60, m = delayMin % 60;
    std::string hms = Format("%02d:%02d:00", h, m);
    return d > 0 ? std::to_string(d) + "." + hms : hms;
}

void LocalNotificationManager::Start() {
    if (!Instance) RegisterInstance(Instance, this);
    CheckOpenNoti();
    CreateChannel();
}

void LocalNotificationManager::CheckOpenNoti() {
    bool cleared = Notifications::CancelAllScheduled();
    // The call stands left of && so that displayed notifications are cancelled even when
    // cancelling the scheduled ones failed.
    cleared = Notifications::CancelAllDisplayed() && cleared;
    if (!cleared) Log::Error("notify: old notifications could not all be cleared");
    if (Notifications::LastOpened()) Log::Info("Application is OPENED through Notification!");
    else Log::Info("Application is NOT OPENED through Notification!");
}

void LocalNotificationManager::CreateChannel() {
    if (isInitChannel) return;
    isInitChannel = true;
    Notifications::RegisterChannel({PACKAGE_ID, PRODUCT_NAME, "Generic notifications", 3});
}

// Resuming leaves the schedule alone. A new pause replaces it, so the delays count from the latest
// departure.
void LocalNotificationManager::OnApplicationPause(bool paused) {
    if (paused && !isAd) SetNotification();
}

void LocalNotificationManager::SetNotification() {
    Log::Info("SET NOTIFICATION ");
    for (size_t i = 0; i < notiTexts.size(); ++i) Cancel(int(i));
    // Work on a copy: emojis added to notiTexts itself would pile up with repeated pauses.
    std::vector<std::string> messages = notiTexts;
    std::string os = osDescription ? osDescription() : "";
    bool old = false;
    for (const char* release : kOldReleases) old = old || os.find(release) != std::string::npos;
    if (!old)
        for (auto& m : messages) m = std::string(kEmojis[size_t(Random::Range(3))]) + m + kEmojis[size_t(Random::Range(3))];
    size_t count = std::min(messages.size(), std::size(kScheduleMinutes));
    if (messages.size() > count)
        Log::Error(Format("notify: %zu texts, only the first %zu are scheduled", messages.size(), count));
    for (size_t i = 0; i < count; ++i)
        Set(int(i), kScheduleMinutes[i], i % 2 == 0 ? "Rungle" : "Play Now!", messages[i]);
}

// The delay is corrected, not the fire time, so the log and the stored time agree. At 01:20 a
// delay of 120 minutes falls on 03:20; hour 3 adds 7 * 60, and the 540 minutes give 10:20. The
// minutes past the hour are kept.
void LocalNotificationManager::Set(int id, int delayMin, const std::string& title, const std::string& message, int type) {
    (void)type;
    DateTime now = clock();
    DateTime fire = now + minutes{delayMin};
    int hour = int(hh_mm_ss{fire - floor<days>(fire)}.hours().count());
    if (hour < 10) delayMin += (10 - hour) * 60;
    fire = now + minutes{delayMin};
    Log::Info("SET NOTIFIACTION :" + DelayText(delayMin) + " " + title + " \n" + message + "\n" +
              Converter::DateToString(fire, "dd/MM/yyyy HH:mm:ss"));
    ScheduledNotification n{id, PACKAGE_ID, title, message, LocalClock::ToUnixMs(fire) / 1000};
    if (!Notifications::Schedule(n)) Log::Error(Format("notify: notification %d is not saved", id));
    ScheduleChanged();
}

void LocalNotificationManager::Cancel(int id) {
    (void)id;
    if (!Notifications::CancelAllScheduled()) Log::Error("CANCEL ERROR 4104124");
    ScheduleChanged();
}

void LocalNotificationManager::ScheduleChanged() {
    // The next frame looks again: an idle screen sleeps until the soonest one, which may be this.
    deliverTimerSec_ = 0;
    if (Engine* engine = Engine::CurrentOrNull()) engine->RequestFrame(FrameWait::Now());
}

void LocalNotificationManager::CancelAll() {
    for (int i = 0; i < 40; ++i) Cancel(i);
}

void LocalNotificationManager::LogNotificationParams() { Log::Info("CHECK CLICK NOTI"); }

void LocalNotificationManager::Update() {
    // Due notifications are shown while the game runs, as the system would show them.
    deliverTimerSec_ -= Time::unscaledDeltaTime();
    const double now = Time::unscaledTime();
    // Besides the one-second check, reaching the soonest due time triggers a look at once, so a
    // frame requested for that moment does deliver.
    if (deliverTimerSec_ <= 0 || (nextFireRealSec_ >= 0 && now >= nextFireRealSec_)) {
        deliverTimerSec_ = 1;
        const int64_t nowSec = LocalClock::ToUnixMs(clock()) / 1000;
        Notifications::DeliverDue(nowSec);
        nextFireRealSec_ = -1;
        for (const ScheduledNotification& n : Notifications::Scheduled())
            if (n.fireUnixSec > nowSec && (nextFireRealSec_ < 0 || now + double(n.fireUnixSec - nowSec) < nextFireRealSec_))
                nextFireRealSec_ = now + double(n.fireUnixSec - nowSec);
    }
    // An idle screen wakes for the next notification due, not for every check.
    if (nextFireRealSec_ >= 0) Engine::Current().RequestFrame(FrameWait::AtRealTime(nextFireRealSec_));
}

}  // namespace rungle
