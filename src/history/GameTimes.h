#pragma once

#include <cstdint>
#include <string>

namespace brusvel {

// A moment in milliseconds since 1970-01-01 00:00 UTC as the tools show it, in UTC, day first:
// "17.12.2026 07:12". Local time would make the same history read differently on every machine.
std::string UtcDateTimeText(std::int64_t utcMs);
// The date alone, "17.12.2026", and the date with the time for an axis of hours, "17.12 07:12".
std::string UtcDateText(std::int64_t utcMs);
std::string UtcDayTimeText(std::int64_t utcMs);

// A span of time as minutes and seconds, "1:35", hours counted in the minutes ("75:00"); seconds are cut, not
// rounded, so a game never looks longer than it was.
std::string MinutesSecondsText(std::uint64_t ms);

} // namespace brusvel
