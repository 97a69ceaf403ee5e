// Call-back notifications: the schedule, titles, decoration and the before-10:00 rule on a fixed
// local clock, kept by the notification service in a real file of the data folder.
#include <gtest/gtest.h>

#include <fstream>

#include "../data/DataFixture.h"
#include "platform/backends/sdl/DesktopNotifier.h"
#include "platform/notify/Notifications.h"
#include "services/LocalNotificationManager.h"

namespace rungle::test {
namespace {

// The manager's clock reads `now` on each call, so moving `now` moves the manager's time too.
// Going to the background makes the schedule, and the tests read it back through Notifications
// rather than from the manager.
class NotificationsTest : public DataTest {
protected:
    // The fields have to be in place before the frame runs. That first frame also clears whatever
    // was scheduled before, so anything a test schedules earlier is gone when this returns.
    LocalNotificationManager& Manager(std::vector<std::string> texts, std::string os = "Linux 6.1.0") {
        auto& m = Top("LocalNotificationManager").AddComponent<LocalNotificationManager>();
        m.notiTexts = std::move(texts);
        m.clock = [this] { return now; };
        m.osDescription = [os] { return os; };
        Frames(1);
        return m;
    }
    std::vector<ScheduledNotification> AfterBackground() {
        engine->SendApplicationPause(true);
        return Notifications::Scheduled();
    }
    static DateTime Local(const ScheduledNotification& n) { return LocalClock::FromUnixMs(n.fireUnixSec * 1000); }
    // The emojis around a text are not fixed, so any of the nine ordered pairs passes, the same
    // one twice included.
    static bool Framed(const std::string& s, const std::string& text) {
        for (const char* a : {"🎁", "🤩", "⏰"})
            for (const char* b : {"🎁", "🤩", "⏰"})
                if (s == a + text + b) return true;
        return false;
    }
    DateTime now = Converter::Make(2024, 1, 5, 14, 0, 0);
};

TEST_F(NotificationsTest, ThreeTextsAtTwoInTheAfternoon) {
    Manager({"Come back", "Your streak waits", "New words"});
    auto list = AfterBackground();
    ASSERT_EQ(list.size(), 3u);
    // From 14:00 on the 5th the delays are 2 hours, 1 day and 3 days. None of these fire times
    // falls before 10:00, so none is moved.
    const DateTime want[] = {Converter::Make(2024, 1, 5, 16, 0, 0), Converter::Make(2024, 1, 6, 14, 0, 0),
                             Converter::Make(2024, 1, 8, 14, 0, 0)};
    const char* titles[] = {"Rungle", "Play Now!", "Rungle"};
    const char* texts[] = {"Come back", "Your streak waits", "New words"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i].id, int(i));
        EXPECT_EQ(list[i].channel, "com.rungle.game");
        EXPECT_EQ(Local(list[i]), want[i]) << i;
        EXPECT_EQ(list[i].title, titles[i]);
        EXPECT_TRUE(Framed(list[i].text, texts[i])) << list[i].text;
    }
    ASSERT_EQ(Notifications::Channels().size(), 1u);
    EXPECT_EQ(Notifications::Channels()[0].description, "Generic notifications");
}

TEST_F(NotificationsTest, NightFireTimesMovePastTen) {
    // 23:30 plus 2 hours is 01:30 on the 6th, which becomes 10:30 that same day. The second text,
    // one day later at 23:30, is past 10:00 and stays.
    now = Converter::Make(2024, 1, 5, 23, 30, 0);
    Manager({"a", "b"}, "Android OS 5.1.1 / API-22");
    auto list = AfterBackground();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(Local(list[0]), Converter::Make(2024, 1, 6, 10, 30, 0));  // 01:30 is in the night
    EXPECT_EQ(Local(list[1]), Converter::Make(2024, 1, 6, 23, 30, 0));
    EXPECT_EQ(list[0].text, "a");  // an old system gets no emojis
    EXPECT_EQ(list[1].text, "b");
}

// Morning fire times before 10:00, 09:xx included, move to the same minutes past 10; 10:00 stays.
TEST_F(NotificationsTest, MorningFireTimesBeforeTenMovePastTen) {
    // The hour is set to 10, not raised by a fixed amount: leaving at 07:15 gives 09:15, which
    // becomes 10:15, while leaving at 06:30 gives 08:30, which becomes 10:30.
    const struct {
        int hour, minute;  ///< when the game goes away; the first text fires 2 h later
        int wantHour, wantMinute;
    } cases[] = {{7, 15, 10, 15}, {7, 59, 10, 59}, {8, 0, 10, 0}, {6, 30, 10, 30}};
    for (const auto& c : cases) {
        now = Converter::Make(2024, 1, 5, c.hour, c.minute, 0);
        Manager({"a"});
        auto list = AfterBackground();
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(Local(list[0]), Converter::Make(2024, 1, 5, c.wantHour, c.wantMinute, 0)) << c.hour << ":" << c.minute;
    }
}

// The ampersand must be escaped before the other characters or in the same pass, otherwise the one
// in a freshly written entity would be escaped a second time. Input that already looks escaped
// gets no special treatment, as the last case shows.
TEST(DesktopNotifierBody, MarkupCharactersReachTheDaemonAsText) {
    const struct {
        const char *text, *body;
    } cases[] = {
        {"🎁Come back🤩", "🎁Come back🤩"},
        {"Tom & Jerry", "Tom &amp; Jerry"},
        {"<b>bold</b> 3 > 2", "&lt;b&gt;bold&lt;/b&gt; 3 &gt; 2"},
        {"it's \"new\"", "it&apos;s &quot;new&quot;"},
        {"&amp;", "&amp;amp;"},
    };
    for (auto& c : cases) EXPECT_EQ(DesktopNotifier::BodyMarkup(c.text), c.body) << c.text;
}

TEST_F(NotificationsTest, StartClearsAndOnlyGoingAwaySchedules) {
    Notifications::Schedule({7, "com.rungle.game", "old", "old", 1});
    auto& m = Manager({"a", "b", "c"});
    EXPECT_TRUE(Notifications::Scheduled().empty());
    engine->SendApplicationPause(false);  // coming back schedules nothing
    EXPECT_TRUE(Notifications::Scheduled().empty());
    m.isAd = true;
    EXPECT_TRUE(AfterBackground().empty());
}

TEST_F(NotificationsTest, DueOnesAreShownWhileTheGameRunsAndAnUnreadableFileLosesNothingElse) {
    Manager({"a"});
    AfterBackground();
    // Exactly the fire time of the one text, so a notification counts as due at that second, not
    // only after it.
    now += std::chrono::hours(2);
    Frames(70);  // the manager looks once a second
    EXPECT_TRUE(Notifications::Scheduled().empty());
    ASSERT_EQ(Notifications::Displayed().size(), 1u);

    // Not JSON; then numbers no field can hold (found by fuzzing: 1e93 seconds was converted to
    // an int64 regardless, undefined behaviour).
    for (const char* damaged : {"{ not json",
                                R"({"scheduled":[{"id":1,"channel":"c","title":"t","text":"x","fireUnixSec":1.7e93}]})",
                                R"({"scheduled":[{"id":4294967296,"channel":"c","title":"t","text":"x","fireUnixSec":5}]})",
                                R"({"channels":[{"id":"c","name":"n","description":"d","importance":-1e12}]})"}) {
        std::ofstream(folder + "/notifications.json") << damaged;
        // The warning is logged while Scheduled() reads the file, so the capture has to be running
        // before that call. The fourth text has no scheduled list at all: a bad channel alone
        // makes the file unreadable.
        Log::StartCapture();
        EXPECT_TRUE(Notifications::Scheduled().empty()) << damaged;
        EXPECT_TRUE(Logged(Log::StopCapture(), "notifications.json is unreadable")) << damaged;
    }
    // A damaged file must not block later writes: the new entry is stored and is the only one in
    // the list.
    EXPECT_TRUE(Notifications::Schedule({1, "c", "t", "x", 5}));
    EXPECT_EQ(Notifications::Scheduled().size(), 1u);
}

}  // namespace
}  // namespace rungle::test
