#pragma once
// HttpDate: reads an HTTP Date header, exactly "ddd, dd MMM yyyy HH:mm:ss GMT" with English day
// and month names ("Fri, 05 Jan 2024 13:05:07 GMT"). Knows nothing of where it came from.
#include <cstdint>
#include <optional>
#include <string_view>

namespace rungle {

struct HttpDate {
    /// Seconds since 1970-01-01 UTC, or nullopt when the text does not match or names no real
    /// date (a day name that does not fit the date is refused too).
    static std::optional<std::int64_t> ParseUnixSec(std::string_view text);
};

}  // namespace rungle
