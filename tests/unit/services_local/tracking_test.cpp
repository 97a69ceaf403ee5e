// Tracking consent on a platform without the system prompt: the answer report on focus.
#include <gtest/gtest.h>

#include "../data/DataFixture.h"
#include "platform/Application.h"
#include "services/AppTrackingListenner.h"
#include "services/FireBaseManager.h"
#include "services/IOSTrackingPanel.h"
#include "services/IOSTrackingReminderPanel.h"

namespace rungle::test {
namespace {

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
    std::vector<std::string> AwayAndBack() {
        Log::StartCapture();
        engine->SendApplicationFocus(false);
        engine->SendApplicationFocus(true);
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
    reminder->SetUp();
    reminder->SetUp();
    reminder->OpenSettings();
    EXPECT_EQ(Application::openedUrls().back(), "app-settings:");
    EXPECT_EQ(AwayAndBack(), std::vector<std::string>{"ATAllow_002_Allow"});
    EXPECT_FALSE(reminder->gameObject().activeSelf());
}

TEST_F(TrackingTest, NoReportWithoutTheButtonAndRefusedUnderTheTestSwitch) {
    ask->SetUp();
    EXPECT_TRUE(AwayAndBack().empty());
    EXPECT_TRUE(ask->gameObject().activeSelf());
    listener->isTest = true;
    ask->ShowDiaglog();
    EXPECT_EQ(AwayAndBack(), std::vector<std::string>{"ATAllow_000_NotAllow"});
}

}  // namespace
}  // namespace rungle::test
