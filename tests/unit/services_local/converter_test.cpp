// Formatting of durations and stored date-times: the digits, the padding and the float arithmetic
// the countdown relies on.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "text/Converter.h"

namespace rungle {
namespace {

struct DurationCase {
    float sec;
    const char* format;
    const char* want;
};

TEST(Converter, SecondToTimeStringPadsBelowTenAndTruncates) {
    const DurationCase cases[] = {
        {3725, "{0}:{1}:{2}", "01:02:05"},      // 1 h 2 min 5 s
        {32949, "{0}:{1}:{2}", "09:09:09"},     // 9 is below ten too
        {59.9f, "{0}:{1}:{2}", "00:00:59"},     // truncated, never rounded up
        {360000, "{0}:{1}:{2}", "100:00:00"},   // 100 h keep all their digits
        {36000, "{0}h{1}m", "10h00m"},          // 10 has no leading zero
        {0, "{0}:{1}:{2}", "00:00:00"},
        {-3.5f, "{0}:{1}:{2}", "00:00:00"},     // a deadline just passed does not show "0-3"
        {5, "{{{2}}}", "{05}"},                 // doubled braces are literal
    };
    for (auto& c : cases) EXPECT_EQ(Converter::SecondToTimeString(c.sec, c.format), c.want) << c.sec << " " << c.format;
}

TEST(Converter, SecondToTimeStringDayForm) {
    const DurationCase cases[] = {
        {93784, "{0}d {1}h {2}m", "01d 02h 03m"},   // 1 d 2 h 3 min 4 s
        {864000, "{0}d {1}h {2}m", "10d 00h 00m"},  // 10 days: no leading zero
        {863999, "{0}d {1}h {2}m", "09d 23h 59m"},
        {129600, "{0}|{1}|{2}", "01|12|00"},        // 1.5 days
    };
    for (auto& c : cases) EXPECT_EQ(Converter::SecondToTimeString_dh(c.sec, c.format), c.want) << c.sec;
}

TEST(Converter, StringToDateReadsThePatternAndRefusesOthers) {
    DateTime t = Converter::Make(2024, 1, 5, 13, 5, 7);
    Log::StartCapture();
    EXPECT_EQ(Converter::StringToDate("05012024 130507"), t);
    EXPECT_EQ(Converter::StringToDate("  05012024   130507 "), t);  // white space around and inside
    auto lines = Log::StopCapture();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "String to date success");

    for (const char* bad : {"05-01-2024 13:05:07", "", "0501202 130507", "05012024 1305070", "31022024 130507",
                            "05012024 240000", "05132024 130507", "05010000 000000", "x5012024 130507"})
        EXPECT_EQ(Converter::StringToDate(bad), Converter::MinDate()) << bad;
}

TEST(Converter, DateToStringReadsBackToTheSecond) {
    const DateTime dates[] = {Converter::Make(2024, 2, 29, 23, 59, 59), Converter::Make(1999, 12, 31, 0, 0, 0),
                              Converter::Make(2031, 7, 4, 9, 8, 7) + std::chrono::milliseconds(999)};
    for (DateTime t : dates) {
        std::string text = Converter::DateToString(t, Converter::DATETIMEFORMAT);
        EXPECT_EQ(Converter::StringToDate(text), std::chrono::floor<std::chrono::seconds>(t)) << text;
    }
    EXPECT_EQ(Converter::DateToString(Converter::Make(2024, 1, 5, 13, 5, 7), Converter::DATETIMEFORMAT), "05012024 130507");
    EXPECT_EQ(Converter::DateToString(Converter::Make(2024, 1, 5, 13, 5, 7), "ddd, dd MMM yyyy HH:mm:ss 'GMT'"),
              "Fri, 05 Jan 2024 13:05:07 GMT");
}

}  // namespace
}  // namespace rungle
