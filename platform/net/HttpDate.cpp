/*
 * Reads a fixed-width date in stages, each relying on the one before: the length and separators,
 * then names and digits, then ranges and the calendar. The sum in seconds is made only once all of
 * them have passed.
 */
#include "platform/net/HttpDate.h"

#include <chrono>
#include <cstring>

namespace rungle {
namespace {

int Index(std::string_view name, const char* const* names, int count) {
    for (int i = 0; i < count; ++i)
        if (name == names[i]) return i;
    return -1;
}

// Does no bounds check: the caller must have checked the length first. Signs and spaces are
// refused, so the result is never negative.
bool Digits(std::string_view s, size_t at, size_t len, int& out) {
    out = 0;
    for (size_t i = at; i < at + len; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<std::int64_t> HttpDate::ParseUnixSec(std::string_view s) {
    using namespace std::chrono;
    // Sunday comes first because the index is compared with c_encoding(), which counts from Sunday
    // as 0.
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // "Fri, 05 Jan 2024 13:05:07 GMT": 29 characters at fixed places.
    if (s.size() != 29 || s.substr(3, 2) != ", " || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' || s[19] != ':' ||
        s[22] != ':' || s.substr(25) != " GMT")
        return std::nullopt;
    int wd = Index(s.substr(0, 3), kDays, 7), mo = Index(s.substr(8, 3), kMonths, 12);
    int d, y, h, mi, sec;
    if (wd < 0 || mo < 0 || !Digits(s, 5, 2, d) || !Digits(s, 12, 4, y) || !Digits(s, 17, 2, h) ||
        !Digits(s, 20, 2, mi) || !Digits(s, 23, 2, sec))
        return std::nullopt;
    year_month_day ymd{year{y}, month{unsigned(mo + 1)}, day{unsigned(d)}};
    // ok() refuses days such as 30 Feb; a leap second written as 60 is refused too.
    if (!ymd.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    sys_days dayPoint{ymd};
    if (weekday{dayPoint}.c_encoding() != unsigned(wd)) return std::nullopt;
    // For 05 Jan 2024 13:05:07 this is 19727 days and 47107 seconds: 1704459907.
    return std::int64_t((dayPoint.time_since_epoch() + hours{h} + minutes{mi} + seconds{sec}) / seconds{1});
}

}  // namespace rungle
