/*
 * Turns date-times and durations into text and reads stored date-times back. Writing a date splits
 * it into calendar parts once, then walks the pattern and hands each run of letters to Field.
 * Reading gathers the digits, checks them and builds the result through Make, with MinDate as the
 * answer to bad input. The two duration methods break seconds into whole units and leave the
 * layout to FormatComposite. Nothing is kept between calls.
 */
#include "text/Converter.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/Log.h"

namespace rungle {
namespace {

using namespace std::chrono;

// Indexed by Parts::weekday, so Sunday must stay first.
const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// The sign is not counted in the width, and longer numbers are not cut: -5 at width 2 gives "-05",
// 123 gives "123".
std::string Padded(long long value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (int(digits.size()) < width) digits.insert(0, size_t(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

/// The game writes a number below 10 with one leading zero, and larger ones as they are.
std::string TwoDigits(int value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

/// Truncates towards zero, as a cast would, but never beyond the 32-bit range (a cast of a huge
/// or not-a-number float is undefined).
int TruncToInt(float v) {
    // Only a not-a-number value differs from itself.
    if (!(v == v)) return 0;
    // 2147483520 is the largest float below 2^31; the next one up no longer fits an int.
    if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483520.0f) return std::numeric_limits<int>::min();
    return int(v);
}

struct Parts {
    int year, month, day, hour, minute, second, weekday;
};

Parts Split(DateTime t) {
    // Rounds down rather than towards zero, so times before 1970 keep a time of day that is not
    // negative: one second before 1970 is 31 December 1969, 23:59:59.
    auto dayPoint = floor<days>(t);
    year_month_day ymd{dayPoint};
    hh_mm_ss hms{floor<seconds>(t - dayPoint)};
    weekday wd{dayPoint};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(hms.hours().count()),
            int(hms.minutes().count()), int(hms.seconds().count()), int(wd.c_encoding())};
}

/// The length of a run of the same pattern letter starting at i.
size_t RunLength(std::string_view f, size_t i) {
    size_t n = 1;
    while (i + n < f.size() && f[i + n] == f[i]) ++n;
    return n;
}

std::string Field(char letter, size_t n, const Parts& p) {
    // Numeric fields other than the year are padded to two digits at most, so "HHH" at five
    // o'clock still gives "05".
    int w = int(n > 2 ? 2 : n);
    switch (letter) {
        case 'd':
            if (n >= 4) return kDayNames[p.weekday];
            if (n == 3) return std::string(kDayNames[p.weekday], 3);
            return Padded(p.day, w);
        case 'M':
            if (n >= 4) return kMonthNames[p.month - 1];
            if (n == 3) return std::string(kMonthNames[p.month - 1], 3);
            return Padded(p.month, w);
        case 'y':
            if (n == 2) return Padded(p.year % 100, 2);
            if (n == 1) return std::to_string(p.year % 100);
            // Three or more letters write the whole year, padded to the run's length: 2024 with
            // "yyyyy" gives "02024".
            return Padded(p.year, int(n));
        case 'H': return Padded(p.hour, w);
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        case 'h': return Padded(p.hour % 12 == 0 ? 12 : p.hour % 12, w);
        case 'm': return Padded(p.minute, w);
        case 's': return Padded(p.second, w);
        case 't': return n == 1 ? (p.hour < 12 ? "A" : "P") : (p.hour < 12 ? "AM" : "PM");
        default: return std::string(n, letter);
    }
}

// Keep this list in step with the cases in Field: a letter missing here is copied as plain text
// and never reaches its case.
bool IsPatternLetter(char c) { return std::string_view("dMyHhmst").find(c) != std::string_view::npos; }

}  // namespace

DateTime Converter::MinDate() { return DateTime{local_days{year{1} / 1 / 1}.time_since_epoch()}; }

// Checks no ranges; StringToDate does so before calling. The time is added as a duration, so hour
// 25 runs into the next day.
DateTime Converter::Make(int y, int mo, int d, int h, int mi, int s) {
    // The type is spelled out in full because the variable being declared, also called day,
    // already hides the short name here.
    local_days day{year{y} / month{unsigned(mo)} / ::std::chrono::day{unsigned(d)}};
    return DateTime{day.time_since_epoch()} + hours{h} + minutes{mi} + seconds{s};
}

std::string Converter::DateToString(DateTime t, std::string_view format) {
    Parts p = Split(t);
    std::string out;
    // Each branch moves i past what it used, so the loop header has no step.
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        if (c == '\'' || c == '"') {
            size_t end = format.find(c, i + 1);
            // A quote left open takes the rest of the pattern as literal text.
            if (end == std::string_view::npos) end = format.size();
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\' && i + 1 < format.size()) {
            out += format[i + 1];
            i += 2;
        } else if (IsPatternLetter(c)) {
            size_t n = RunLength(format, i);
            out += Field(c, n, p);
            i += n;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

DateTime Converter::StringToDate(std::string_view s) {
    // White space may sit anywhere, so what counts is the fourteen digits in the pattern's order.
    std::string digits;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        // Any other character, or a fifteenth digit, rejects the whole text.
        if (!std::isdigit(static_cast<unsigned char>(c)) || digits.size() == 14) return MinDate();
        digits += c;
    }
    if (digits.size() != 14) return MinDate();
    auto num = [&](size_t at, size_t len) { return std::stoi(digits.substr(at, len)); };
    // "25122024 183005" gives day 25, month 12, year 2024, then 18, 30 and 5.
    int d = num(0, 2), mo = num(2, 2), y = num(4, 4), h = num(8, 2), mi = num(10, 2), sec = num(12, 2);
    year_month_day ymd{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    // The calendar check refuses dates such as 30 February but accepts year 0, hence the separate
    // test on y.
    if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || sec > 59) return MinDate();
    Log::Info("String to date success");
    return Make(y, mo, d, h, mi, sec);
}

std::string Converter::SecondToTimeString(float sec, std::string_view format) {
    // Written as a negated test so that not-a-number also becomes zero.
    if (!(sec > 0)) sec = 0;  // a deadline just passed shows zeros, not "0-1"
    // Each unit is taken off before the next is worked out: 7384.9 gives 2 hours, leaving 184.9,
    // then 3 minutes, leaving 4.9, then 4 seconds. Hours do not wrap at 24.
    int h = TruncToInt(sec / 3600.0f);
    sec = sec - float(h) * 3600.0f;
    int m = TruncToInt(sec / 60.0f);
    sec = sec - float(m) * 60.0f;
    int s = TruncToInt(sec);
    std::string hs = TwoDigits(h), ms = TwoDigits(m), ss = TwoDigits(s);
    return FormatComposite(format, {hs, ms, ss});
}

std::string Converter::SecondToTimeString_dh(float sec, std::string_view format) {
    if (!(sec > 0)) sec = 0;
    // 93784 seconds are 26 whole hours, so 1 day and 2 hours; the 184 seconds left give 3 minutes,
    // and the rest is dropped.
    int totalHours = TruncToInt(sec / 3600.0f);
    int d = totalHours / 24;
    int h = totalHours % 24;
    int m = TruncToInt((sec - float(h) * 3600.0f - float(d) * 86400.0f) / 60.0f);
    // Below 240 hours is the same as below 10 days.
    std::string ds = totalHours < 240 ? "0" + std::to_string(d) : std::to_string(d);
    std::string hs = TwoDigits(h), ms = TwoDigits(m);
    return FormatComposite(format, {ds, hs, ms});
}

std::string Converter::FormatComposite(std::string_view format, std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> list(args);
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are handled before placeholders, so "{{0}}" comes out as "{0}" and not as
        // an argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = format.find('}', i);
            std::string_view inside = close == std::string_view::npos ? "" : format.substr(i + 1, close - i - 1);
            // At most three digits keeps stoi within range. Forms such as "{}" or "{0:00}" fail
            // the test and are copied as written.
            bool allDigits = !inside.empty() && inside.size() < 4 &&
                             inside.find_first_not_of("0123456789") == std::string_view::npos;
            if (allDigits && size_t(std::stoi(std::string(inside))) < list.size()) {
                // Inserted text is not scanned again, so braces inside an argument stay as they
                // are.
                out.append(list[size_t(std::stoi(std::string(inside)))]);
                // Stops on the closing brace; the loop's own step then passes it.
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace rungle
