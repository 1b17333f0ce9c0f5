#include "history/GameTimes.h"

#include <chrono>
#include <cstdio>

namespace brusvel {

namespace {

struct TUtcParts {
    int Year;
    unsigned Month;
    unsigned Day;
    int Hour;
    int Minute;
};

TUtcParts PartsOf(std::int64_t utcMs)
{
    using namespace std::chrono;
    const sys_time<milliseconds> moment{milliseconds(utcMs)};
    // Floor, not truncation: a moment before 1970 still belongs to the day it falls in.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{moment - day};
    return {int(date.year()), unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
            int(time.minutes().count())};
}

} // namespace

std::string UtcDateTimeText(std::int64_t utcMs)
{
    const TUtcParts t = PartsOf(utcMs);
    char text[40];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d %02d:%02d", t.Day, t.Month, t.Year, t.Hour, t.Minute);
    return text;
}

std::string UtcDateText(std::int64_t utcMs)
{
    const TUtcParts t = PartsOf(utcMs);
    char text[32];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", t.Day, t.Month, t.Year);
    return text;
}

std::string UtcDayTimeText(std::int64_t utcMs)
{
    const TUtcParts t = PartsOf(utcMs);
    char text[32];
    std::snprintf(text, sizeof text, "%02u.%02u %02d:%02d", t.Day, t.Month, t.Hour, t.Minute);
    return text;
}

std::string MinutesSecondsText(std::uint64_t ms)
{
    const std::uint64_t seconds = ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02llu", static_cast<unsigned long long>(seconds / 60),
                  static_cast<unsigned long long>(seconds % 60));
    return text;
}

} // namespace brusvel
