#pragma once

#include <cstdint>
#include <optional>

namespace brusvel {

// A UTC day has no leap seconds in the history's times, as in the system's clock.
inline constexpr std::int64_t MsPerDay = 86'400'000;

// A moment's date and time of day in UTC on the proleptic Gregorian calendar.
struct TUtcParts {
    std::int64_t Year = 1970;
    unsigned Month = 1;
    unsigned Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

// The parts of a moment in milliseconds since 1970-01-01 00:00 UTC, exact for every 64-bit value: the history
// reader takes any, and a year past the standard calendar's 32767 still gets its own number.
TUtcParts UtcPartsOf(std::int64_t utcMs);

// Days from 1970-01-01 to a date; none for a date that does not exist or a count past the 64-bit range.
std::optional<std::int64_t> DaysSinceEpoch(std::int64_t year, unsigned month, unsigned day);

} // namespace brusvel
