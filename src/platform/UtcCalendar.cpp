#include "platform/UtcCalendar.h"

#include <chrono>

namespace brusvel {

namespace {

// The Gregorian calendar repeats itself every 400 years, leap days included. The standard calendar types hold
// only the years up to 32767, so they see a date within its 400-year era and the eras are counted apart.
constexpr std::int64_t YearsPerEra = 400;
constexpr std::int64_t DaysPerEra = 146'097;

} // namespace

TUtcParts UtcPartsOf(std::int64_t utcMs)
{
    using namespace std::chrono;
    // Division first and the remainder moved up after: flooring by multiplying back would overflow near the
    // bottom of the range.
    std::int64_t dayCount = utcMs / MsPerDay;
    std::int64_t ms = utcMs % MsPerDay;
    if (ms < 0) {
        ms += MsPerDay;
        --dayCount;
    }
    std::int64_t era = dayCount / DaysPerEra;
    std::int64_t dayOfEra = dayCount % DaysPerEra;
    if (dayOfEra < 0) {
        dayOfEra += DaysPerEra;
        --era;
    }
    const year_month_day date{sys_days{days{dayOfEra}}};
    const hh_mm_ss<milliseconds> time{milliseconds{ms}};
    return {int(date.year()) + era * YearsPerEra, unsigned(date.month()), unsigned(date.day()),
        int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count()),
        int(time.subseconds().count())};
}

std::optional<std::int64_t> DaysSinceEpoch(std::int64_t year, unsigned month, unsigned day)
{
    using namespace std::chrono;
    // The calendar's month and day hold no more than a byte.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    std::int64_t era = year / YearsPerEra;
    std::int64_t yearOfEra = year % YearsPerEra;
    if (yearOfEra < 0) {
        yearOfEra += YearsPerEra;
        --era;
    }
    const year_month_day date{std::chrono::year{int(yearOfEra)}, std::chrono::month{month}, std::chrono::day{day}};
    if (!date.ok())
        return std::nullopt;
    std::int64_t count = 0;
    if (__builtin_mul_overflow(era, DaysPerEra, &count) ||
        __builtin_add_overflow(count, std::int64_t(sys_days{date}.time_since_epoch().count()), &count))
        return std::nullopt;
    return count;
}

} // namespace brusvel
