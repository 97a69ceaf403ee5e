// Tracking consent on a platform without the system prompt: the answer report on focus.
#include <functional>

#include <gtest/gtest.h>

#include "../data/DataFixture.h"
#include "platform/Application.h"
#include "services/AppTrackingListenner.h"
#include "services/FireBaseManager.h"
#include "screens/IOSTrackingPanel.h"
#include "screens/IOSTrackingReminderPanel.h"

namespace rungle::test {
namespace {

// Both panels send the player out of the app, and the answer is reported when focus returns. The
// tests imitate the trip by sending focus changes to the engine, and learn of the events from the
// captured log.
class TrackingTest : public DataTest {
protected:
    TrackingTest() {
        Top("FireBaseManager").AddComponent<FireBaseManager>();
        listener = &Top("AppTrackingListenner").AddComponent<AppTrackingListenner>();
        GameObject& canvas = Top("Canvas");
        ask = &IOSTrackingPanel::Build(canvas);
        reminder = &IOSTrackingReminderPanel::Build(canvas);
        Frames(1);
    }
    /// Events sent while the app loses and regains focus.
    std::vector<std::string> AwayAndBack() { return Focus({false, true}); }
    /// Events sent while the app's focus changes as listed.
    std::vector<std::string> Focus(std::initializer_list<bool> changes) {
        Log::StartCapture();
        for (bool hasFocus : changes) engine->SendApplicationFocus(hasFocus);
        // The event name follows a four-character prefix in the log, so "LOG ATAllow_002_Allow"
        // yields "ATAllow_002_Allow". Searching with rfind from position 0 matches only at the
        // start of a line.
        std::vector<std::string> events;
        for (auto& l : Log::StopCapture())
            if (l.text.rfind("LOG ATAllow_", 0) == 0) events.push_back(l.text.substr(4));
        return events;
    }
    AppTrackingListenner* listener;
    IOSTrackingPanel* ask;
    IOSTrackingReminderPanel* reminder;
};

TEST_F(TrackingTest, ReminderSetUpTwiceReportsItsCountOnReturn) {
    // The number in the event is how many times the reminder was set up, so the second call turns
    // 001 into 002.
    reminder->SetUp();
    reminder->SetUp();
    reminder->OpenSettings();
    EXPECT_EQ(Application::openedUrls().back(), "app-settings:");
    EXPECT_EQ(AwayAndBack(), std::vector<std::string>{"ATAllow_002_Allow"});
    EXPECT_FALSE(reminder->gameObject().activeSelf());
}

TEST_F(TrackingTest, NoReportWithoutTheButtonAndRefusedUnderTheTestSwitch) {
    ask->SetUp();
    // Setting the panel up is not enough: until ShowDiaglog is called, regaining focus sends no
    // event and leaves the panel open.
    EXPECT_TRUE(AwayAndBack().empty());
    EXPECT_TRUE(ask->gameObject().activeSelf());
    listener->isTest = true;
    ask->ShowDiaglog();
    EXPECT_EQ(AwayAndBack(), std::vector<std::string>{"ATAllow_000_NotAllow"});
}

TEST_F(TrackingTest, TheAnswerWaitsForTheReturnNotTheLeaving) {
    // Both panels send the player away; the answer is only known once the game has focus again.
    struct Case {
        const char* panel;
        GameObject& object;
        std::function<void()> sendAway;
        const char* event;
    } cases[] = {
        {"explanation", ask->gameObject(), [this] { ask->SetUp(); ask->ShowDiaglog(); }, "ATAllow_000_Allow"},
        {"reminder", reminder->gameObject(), [this] { reminder->SetUp(); reminder->OpenSettings(); },
         "ATAllow_001_Allow"},
    };
    // The cases share one fixture, so the second also shows that the explanation panel, already
    // answered, does not report again: the return must give exactly one event.
    for (auto& c : cases) {
        c.sendAway();
        EXPECT_TRUE(Focus({false}).empty()) << c.panel;
        EXPECT_TRUE(c.object.activeSelf()) << c.panel;
        EXPECT_EQ(Focus({true}), std::vector<std::string>{c.event}) << c.panel;
        EXPECT_FALSE(c.object.activeSelf()) << c.panel;
    }
}

}  // namespace
}  // namespace rungle::test
