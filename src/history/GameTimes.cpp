/*
 * Turns times into text: three functions split a UTC moment with UtcPartsOf and differ only in the
 * fields they print, while the fourth divides a plain span and needs no calendar.
 */
#include "history/GameTimes.h"

#include "history/UtcCalendar.h"

#include <cstdio>

namespace brusvel {

std::string UtcDateTimeText(std::int64_t utcMs)
{
    const TUtcParts t = UtcPartsOf(utcMs);
    char text[40];
    // The year is cast so that the argument matches %lld whatever integer type the field has.
    std::snprintf(text, sizeof text, "%02u.%02u.%04lld %02d:%02d", t.Day, t.Month, static_cast<long long>(t.Year),
                  t.Hour, t.Minute);
    return text;
}

std::string UtcDateText(std::int64_t utcMs)
{
    const TUtcParts t = UtcPartsOf(utcMs);
    char text[32];
    std::snprintf(text, sizeof text, "%02u.%02u.%04lld", t.Day, t.Month, static_cast<long long>(t.Year));
    return text;
}

std::string UtcDayTimeText(std::int64_t utcMs)
{
    const TUtcParts t = UtcPartsOf(utcMs);
    char text[32];
    std::snprintf(text, sizeof text, "%02u.%02u %02d:%02d", t.Day, t.Month, t.Hour, t.Minute);
    return text;
}

std::string MinutesSecondsText(std::uint64_t ms)
{
    // Whole division drops the remainder: 95 999 ms gives 95 seconds, written as 1:35.
    const std::uint64_t seconds = ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02llu", static_cast<unsigned long long>(seconds / 60),
                  static_cast<unsigned long long>(seconds % 60));
    return text;
}

} // namespace brusvel
