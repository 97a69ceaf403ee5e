// The countdown label against a fixed clock and a real preference store.
#include <gtest/gtest.h>

#include "../data/DataFixture.h"
#include "platform/Prefs.h"
#include "screens/TimeCountingFake.h"

namespace rungle::test {
namespace {

// The wall clock and the frame time move independently here: a test sets the first through `now`
// and the second by running frames.
class CountdownTest : public DataTest {
protected:
    // The object is switched off before the component is added, so activation finds all the fields
    // filled in. Pass false to change more fields first, then activate the object in the test.
    TimeCountingFake& Make(bool active = true) {
        GameObject& o = Top("Countdown");
        o.SetActive(false);
        auto& c = o.AddComponent<TimeCountingFake>();
        c.KEY = "OFFER";
        c.timeText = &label;
        c.contentText = "Ends in {0}";
        c.clock = [this] { return now; };
        if (active) o.SetActive(true);
        return c;
    }
    DateTime now = Converter::Make(2024, 3, 10, 12, 0, 0);
    LabelRecorder label;
};

TEST_F(CountdownTest, FirstShowingStartsAPeriodWithoutCounting) {
    Make();
    Frames(1);
    EXPECT_EQ(label.text, "Ends in 47:59:59");  // the first frame is already off
    EXPECT_EQ(Prefs::GetString("OFFER"), "12032024 120000");
    EXPECT_EQ(Prefs::GetInt("OFFER_T_O_COUNT", -1), -1);
}

TEST_F(CountdownTest, MissedDeadlineStartsOneNewPeriodFromNow) {
    Prefs::SetString("OFFER", "01032024 080000");  // several two-day periods ago
    Prefs::SetInt("OFFER_T_O_COUNT", 4);
    auto& c = Make();
    // Stepping on from the old deadline two days at a time would land on 11 March 08:00. The new
    // one is `now` plus two days instead, and the count rises by one although four whole periods
    // went by.
    EXPECT_EQ(Prefs::GetString("OFFER"), "12032024 120000");
    EXPECT_EQ(Prefs::GetInt("OFFER_T_O_COUNT"), 5);
    EXPECT_EQ(c.GetOutOfTimeCount(), 5);
}

TEST_F(CountdownTest, DayFormatAndFocusRecomputeFromTheStoredDeadline) {
    Prefs::SetString("OFFER", "12032024 000000");  // 1.5 days left
    auto& c = Make(false);
    c.customFormat = "{0}d {1}h {2}m";
    c.isUseDayFormat = true;
    c.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(label.text, "Ends in 01d 11h 59m");
    now += std::chrono::hours(6);
    // Moving `now` alone changes nothing on the component, so the time left must be worked out
    // again: 18:00 on 10 March to 00:00 on 12 March is 30 hours.
    engine->SendApplicationFocus(true);
    EXPECT_NEAR(c.totalSec, 30 * 3600, 0.01);
}

TEST_F(CountdownTest, TheLabelFollowsTheSecondsAsTheyPass) {
    Make();
    // Quarter-second frames: the label is redrawn at the first frame, then once a second.
    struct Case {
        float atSec;
        const char* text;
    } cases[] = {{0.25f, "Ends in 47:59:59"}, {1.5f, "Ends in 47:59:58"}, {2.75f, "Ends in 47:59:57"},
                 {4.0f, "Ends in 47:59:56"}};
    // Carried over from case to case. 0.25 is exact in binary, so reaching 1.5 s takes exactly six
    // frames in all.
    float elapsedSec = 0;
    for (const auto& c : cases) {
        for (; elapsedSec < c.atSec; elapsedSec += 0.25f) engine->Frame(0.25f);
        EXPECT_EQ(label.text, c.text) << "after " << c.atSec << " s";
    }
}

TEST_F(CountdownTest, EmptyCustomFormatUsesHoursMinutesSeconds) {
    auto& c = Make(false);
    c.isUseDayFormat = true;
    c.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(label.text, "Ends in 47:59:59");
}

TEST_F(CountdownTest, ZeroDayPeriodDoesNotLoopForever) {
    auto& c = Make(false);
    c.dayCount = 0;
    c.gameObject().SetActive(true);
    // A period of no length could never push the deadline past the present; the expected fallback
    // is one day.
    EXPECT_NEAR(c.totalSec, 86400, 0.01);
}

}  // namespace
}  // namespace rungle::test
