/*
 * Keeps the notification schedule in one JSON file and treats that file as the only copy: each
 * change loads the whole store, edits it in memory and writes it all back, and each listing reads
 * it afresh. Two things live in memory instead: the installed display, and the opened
 * notification, which is taken out of the file on first request and then answered from memory
 * until ResetRun. The load, edit and save steps take no lock, so calls must not overlap.
 */
#include "platform/notify/Notifications.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace rungle {
namespace {

using nlohmann::json;

// The full content of the file. Save rewrites everything from this struct, so a new field must be
// handled in both Load and Save or the next save drops it.
struct Store {
    std::vector<ScheduledNotification> scheduled, displayed;
    std::vector<NotificationChannel> channels;
    std::optional<ScheduledNotification> opened;  ///< recorded for the next run
};

// Built on first use, so it can be set during static initialization; it holds null until a display
// is installed, hence the tests before each use.
std::unique_ptr<INotificationDisplay>& Display() {
    static std::unique_ptr<INotificationDisplay> d;
    return d;
}
std::optional<ScheduledNotification>& OpenedThisRun() {
    static std::optional<ScheduledNotification> o;
    return o;
}
// Kept apart from the optional because an empty optional cannot tell "not read yet" from "read,
// and nothing was opened".
bool& OpenedRead() {
    static bool read = false;
    return read;
}

// Exists for its initializer's side effect: the reset is registered before main, with no explicit
// setup call.
const bool kNotificationsResetOnShutdown = [] {
    Engine::OnShutdown().Add([] { Notifications::ResetRun(); });
    return true;
}();

std::string StorePath() { return Files::Join(Files::DataFolder(), "notifications.json"); }

json ToJson(const ScheduledNotification& n) {
    return {{"id", n.id}, {"channel", n.channel}, {"title", n.title}, {"text", n.text}, {"fireUnixSec", n.fireUnixSec}};
}
/// The whole number under `key`, in T's range; throws (the store is then unreadable) for anything
/// else. get<T> alone would turn 1e300 or 2^40 into some T, converting a float out of range too.
template <typename T>
T Whole(const json& j, const char* key) {
    const json& v = j.at(key);
    // The parser stores non-negative integers as unsigned, so they are compared unsigned first.
    // For a 32-bit int, 3000000000 fails here, is kept out of the signed branch below and ends in
    // the throw.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<T>::max()))
        return T(v.get<std::uint64_t>());
    if (v.is_number_integer() && !v.is_number_unsigned() && v.get<std::int64_t>() >= std::numeric_limits<T>::min() &&
        v.get<std::int64_t>() <= std::numeric_limits<T>::max())
        return T(v.get<std::int64_t>());
    throw std::out_of_range(Format("\"%s\" is not a whole number in range", key));
}

ScheduledNotification FromJson(const json& j) {
    return {Whole<int>(j, "id"), j.at("channel").get<std::string>(), j.at("title").get<std::string>(),
            j.at("text").get<std::string>(), Whole<std::int64_t>(j, "fireUnixSec")};
}

Store Load() {
    Store s;
    auto bytes = Files::ReadAll(StorePath());
    if (!bytes) return s;
    try {
        json j = json::parse(*bytes);
        for (auto& n : j.value("scheduled", json::array())) s.scheduled.push_back(FromJson(n));
        for (auto& n : j.value("displayed", json::array())) s.displayed.push_back(FromJson(n));
        for (auto& c : j.value("channels", json::array()))
            s.channels.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                  c.at("description").get<std::string>(), Whole<int>(c, "importance")});
        if (j.contains("opened") && !j["opened"].is_null()) s.opened = FromJson(j["opened"]);
    } catch (const std::exception& e) {
        Log::Error(Format("notify: %s is unreadable (%s); starting with no notifications", StorePath().c_str(), e.what()));
        // A fresh store, not `s`, which may be half filled: one bad entry discards all the lists,
        // and the next save replaces the file.
        return Store{};
    }
    return s;
}

bool Save(const Store& s) {
    json j = {{"scheduled", json::array()}, {"displayed", json::array()}, {"channels", json::array()}};
    for (auto& n : s.scheduled) j["scheduled"].push_back(ToJson(n));
    for (auto& n : s.displayed) j["displayed"].push_back(ToJson(n));
    for (auto& c : s.channels)
        j["channels"].push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    j["opened"] = s.opened ? ToJson(*s.opened) : json(nullptr);
    if (Files::WriteAtomic(StorePath(), j.dump(2))) return true;
    Log::Error("notify: cannot save the notification schedule; it holds for this run only");
    return false;
}

}  // namespace

void Notifications::SetDisplay(std::unique_ptr<INotificationDisplay> display) { Display() = std::move(display); }

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    Store s = Load();
    auto it = std::find_if(s.channels.begin(), s.channels.end(), [&](auto& c) { return c.id == channel.id; });
    if (it != s.channels.end()) *it = channel;
    else s.channels.push_back(channel);
    Save(s);
}

bool Notifications::Schedule(const ScheduledNotification& n) {
    Store s = Load();
    std::erase_if(s.scheduled, [&](auto& o) { return o.id == n.id && o.channel == n.channel; });
    s.scheduled.push_back(n);
    // Stable, so equal times keep the order they were scheduled in: with A at 10 and B at 20,
    // adding C at 10 gives A, C, B.
    std::stable_sort(s.scheduled.begin(), s.scheduled.end(), [](auto& a, auto& b) { return a.fireUnixSec < b.fireUnixSec; });
    return Save(s);
}

bool Notifications::CancelAllScheduled() {
    Store s = Load();
    if (s.scheduled.empty()) return true;
    s.scheduled.clear();
    return Save(s);
}

bool Notifications::CancelAllDisplayed() {
    // Runs before the early return, so the display is cleared even when the stored list is empty.
    if (Display()) Display()->CloseAll();
    Store s = Load();
    if (s.displayed.empty()) return true;
    s.displayed.clear();
    return Save(s);
}

std::vector<ScheduledNotification> Notifications::Scheduled() { return Load().scheduled; }
std::vector<ScheduledNotification> Notifications::Displayed() { return Load().displayed; }
std::vector<NotificationChannel> Notifications::Channels() { return Load().channels; }

int Notifications::DeliverDue(std::int64_t nowUnixSec) {
    Store s = Load();
    int shown = 0;
    for (auto it = s.scheduled.begin(); it != s.scheduled.end();) {
        // A fire time equal to now counts as due. The scan goes on past later ones, so it does not
        // depend on the list being sorted.
        if (it->fireUnixSec > nowUnixSec) {
            ++it;
            continue;
        }
        if (Display() && !Display()->Show(*it)) Log::Error(Format("notify: could not show notification %d", it->id));
        s.displayed.push_back(*it);
        // Erasing invalidates `it`, so the copy to the displayed list comes first and the loop
        // continues from the returned iterator.
        it = s.scheduled.erase(it);
        ++shown;
    }
    if (shown) Save(s);
    return shown;
}

std::optional<ScheduledNotification> Notifications::LastOpened() {
    // The mark is taken once per run, so a later start is not reported as opened again.
    if (!OpenedRead()) {
        OpenedRead() = true;
        Store s = Load();
        OpenedThisRun() = s.opened;
        if (s.opened) {
            // Only the stored mark is cleared; the copy taken above keeps answering for this run.
            s.opened.reset();
            Save(s);
        }
    }
    return OpenedThisRun();
}

void Notifications::MarkOpened(const ScheduledNotification& n) {
    Store s = Load();
    // Replaces any earlier mark, in the file alone. Once LastOpened has read the file, its answer
    // stays the same until ResetRun or a new process.
    s.opened = n;
    Save(s);
}

void Notifications::ResetRun() {
    // Both are cleared together, so the next LastOpened goes back to the file.
    OpenedThisRun().reset();
    OpenedRead() = false;
}

}  // namespace rungle
