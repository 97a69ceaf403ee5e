#pragma once
// Converter: conversions between local date-times, durations and text — stored deadlines in a fixed
// pattern, and time left as hours-minutes-seconds or days-hours-minutes. Class-level only. Knows
// nothing of the preference store or of labels.
#include <chrono>
#include <string>
#include <string_view>

namespace rungle {

/// A local wall-clock date-time (no time zone attached), to the millisecond.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

class Converter {
public:
    /// Stored date-times: two-digit day, month, four-digit year, a space, hour (00-23), minute, second.
    static constexpr const char* DATETIMEFORMAT = "ddMMyyyy HHmmss";
    /// The default duration layout: hours, minutes, seconds.
    static constexpr const char* formatDefault = "{0}:{1}:{2}";

    /// The first day of year 1, 00:00:00: what a text that is not a date reads as.
    static DateTime MinDate();
    /// A date-time from its parts (month 1-12, day 1-31); for tests and scene values.
    static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// `t` written with a pattern of d, dd, ddd, M, MM, MMM, yy, yyyy, H, HH, h, hh, m, mm, s, ss,
    /// tt and 'quoted literals'; English day and month names. Other characters are copied.
    static std::string DateToString(DateTime t, std::string_view format);
    /// Reads `s` exactly as DATETIMEFORMAT, white space allowed before, after and inside; logs
    /// "String to date success". A text that does not match, or names no real date, gives MinDate().
    static DateTime StringToDate(std::string_view s);

    /// `format` with {0} hours, {1} minutes, {2} seconds of `sec`, each below 10 with a leading 0
    /// ("01:02:05"; 100 hours stay "100"). Negative durations show as zero.
    static std::string SecondToTimeString(float sec, std::string_view format);
    /// `format` with {0} days, {1} hours, {2} minutes; days get a leading 0 below 10 days.
    static std::string SecondToTimeString_dh(float sec, std::string_view format);

    /// Replaces {0}, {1}, ... in `format` by `args`; "{{" and "}}" are single braces. A placeholder
    /// without an argument is left as written.
    static std::string FormatComposite(std::string_view format, std::initializer_list<std::string_view> args);
};

}  // namespace rungle
