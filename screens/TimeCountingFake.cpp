/*
 * Keeps the deadline in the preferences and the seconds left in memory. Setup works out the
 * seconds from the stored deadline, or starts a period when none is stored; Update then takes
 * frame time off them and redraws. A deadline that has passed leads to ResetTime, from either of
 * the two.
 */
#include "screens/TimeCountingFake.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Time.h"

namespace rungle {

using namespace std::chrono;

namespace {
// Negative when `to` is the earlier one, which is how Setup sees that a deadline has passed.
float SecondsBetween(DateTime from, DateTime to) { return float(duration<double>(to - from).count()); }
}  // namespace

void TimeCountingFake::OnEnable() {
    // Redraw goes by this flag, so a format filled in later waits for the next enabling.
    isCustomFormat = !customFormat.empty();
    Setup();
}

void TimeCountingFake::OnApplicationFocus(bool hasFocus) {
    (void)hasFocus;
    Setup();
}

int TimeCountingFake::PeriodDays() const {
    // A period of no length would reset forever: every new deadline would already have passed.
    if (dayCount < 1) {
        Log::Error(Format("countdown: dayCount %d on '%s' is below 1; counting 1 day", dayCount, KEY.c_str()));
        return 1;
    }
    return dayCount;
}

void TimeCountingFake::StartPeriod(DateTime now) {
    // Counted from now, not from the old deadline: coming back five days late starts one new
    // period and adds one to the counter, however short the periods are.
    DateTime deadline = now + days{PeriodDays()};
    Prefs::SetString(KEY, Converter::DateToString(deadline, Converter::DATETIMEFORMAT));
    totalSec = SecondsBetween(now, deadline);
    isCounting = true;
}

void TimeCountingFake::Setup() {
    DateTime now = clock();
    if (Prefs::HasKey(KEY)) {
        DateTime deadline = Converter::StringToDate(Prefs::GetString(KEY));
        totalSec = SecondsBetween(now, deadline);
        if (totalSec <= 0) ResetTime();
    } else {
        StartPeriod(now);
    }
    isCounting = true;
}

void TimeCountingFake::ResetTime() {
    // Must come before the counter: with the old deadline still stored, the Setup inside
    // GetOutOfTimeCount would call ResetTime again, without end.
    StartPeriod(clock());
    // GetOutOfTimeCount runs Setup again, which now finds the deadline ahead and leaves it.
    Prefs::SetInt(CountKey(), GetOutOfTimeCount() + 1);
}

int TimeCountingFake::GetOutOfTimeCount() {
    Setup();
    return Prefs::GetInt(CountKey(), 0);
}

void TimeCountingFake::Update() {
    if (!isCounting) return;
    if (totalSec <= 0) ResetTime();
    totalSec -= Time::deltaTime();
    // Starts at 0, so the first update draws at once. The overshoot is not carried over: 0.01 left
    // and a frame of 0.016 give -0.006, and the next frame redraws and waits a full second again.
    if (interval > 0) {
        interval -= Time::deltaTime();
    } else {
        Redraw();
        interval = 1;
    }
    // The next second on the label; the count itself runs on frame time, idle or not.
    Engine::Current().RequestFrame(FrameWait::AfterGameSeconds(std::max(0.0f, interval)));
}

void TimeCountingFake::Redraw() {
    std::string timeString;
    if (isCustomFormat && isUseDayFormat) timeString = Converter::SecondToTimeString_dh(totalSec, customFormat);
    else if (isCustomFormat) timeString = Converter::SecondToTimeString(totalSec, customFormat);
    else timeString = Converter::SecondToTimeString(totalSec, Converter::formatDefault);
    shownText_ = Converter::FormatComposite(contentText, {timeString});
    if (timeText) timeText->SetText(shownText_);
}

void TimeCountingFake::Describe(nlohmann::json& out) const {
    out["totalSec"] = totalSec;
    out["shown"] = shownText_;
}

}  // namespace rungle
