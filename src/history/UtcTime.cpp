/*
 * Converts moments between milliseconds since 1970 UTC and ISO 8601 text with milliseconds and a
 * final Z. Writing splits the count into a day number and a time within the day, then turns the
 * day into a date. Parsing walks the text once with a shared position, checks each field as it
 * goes, and gives nothing at the first mismatch or when the moment does not fit in 64 bits.
 */
#include "history/UtcTime.h"

#include <cstdio>

namespace brusvel {

namespace {

constexpr std::int64_t MsPerDay = 86'400'000;

// The calendar arithmetic of the proleptic Gregorian calendar on whole 400-year eras, exact for every year that a
// 64-bit count of milliseconds reaches; std::chrono's calendar types stop at the year 32767.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day)
{
    // Years are counted from March, so that a leap day comes last and shifts no other month.
    // 1970-01-01 thus belongs to year 1969.
    year -= month <= 2;
    // Division truncates towards zero, so negative years are moved down first: year -1 gives era
    // -1 and year 399 of it.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = std::int64_t(year - era * 400);
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31, 61, 92
    // and so on.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the day count of 1970-01-01 from the start of era 0, which makes that date day 0.
    return era * 146097 + dayOfEra - 719468;
}

struct TCivilDate {
    std::int64_t Year;
    unsigned Month;
    unsigned Day;
};

TCivilDate CivilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Leap days are taken out before dividing by 365. Day 1460 is the leap day that ends year 3; a
    // plain division would already give year 4.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const auto day = unsigned(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const auto month = unsigned(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February go back to the calendar year that DaysFromCivil took them from.
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

bool IsLeapYear(std::int64_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

unsigned DaysInMonth(std::int64_t year, unsigned month)
{
    static constexpr unsigned Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; the parser checks that before it calls.
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// Exactly count decimal digits at position, advancing past them.
std::optional<std::int64_t> Digits(std::string_view text, std::size_t& position, std::size_t count)
{
    // The subtraction is unsigned, so position must not be past the end of the text.
    if (text.size() - position < count)
        return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[position++];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::string UtcTimeText(std::int64_t utcMs)
{
    std::int64_t days = utcMs / MsPerDay;
    std::int64_t ms = utcMs % MsPerDay;
    // Moments before 1970 leave a negative remainder, so a day is borrowed: -1 ms becomes day -1
    // at 23:59:59.999.
    if (ms < 0) {
        ms += MsPerDay;
        --days;
    }
    const TCivilDate date = CivilFromDays(days);
    char year[32];
    // Four digits cover years 0 to 9999; others get a sign and at least six digits, so 10000 is
    // written +010000.
    if (date.Year >= 0 && date.Year <= 9999)
        std::snprintf(year, sizeof year, "%04lld", static_cast<long long>(date.Year));
    else
        std::snprintf(year, sizeof year, "%+07lld", static_cast<long long>(date.Year));
    char text[64];
    std::snprintf(text, sizeof text, "%s-%02u-%02uT%02d:%02d:%02d.%03dZ", year, date.Month, date.Day,
                  int(ms / 3'600'000), int(ms / 60'000 % 60), int(ms / 1000 % 60), int(ms % 1000));
    return text;
}

std::optional<std::int64_t> ParseUtcTimeText(std::string_view text)
{
    std::size_t position = 0;
    std::optional<std::int64_t> year;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        const bool negative = text[0] == '-';
        position = 1;
        std::size_t count = 0;
        while (position + count < text.size() && text[position + count] >= '0' && text[position + count] <= '9')
            ++count;
        // Twelve digits reach past any year of the 64-bit range without overflowing the year itself.
        if (count < 6 || count > 12)
            return std::nullopt;
        year = Digits(text, position, count);
        if (year && negative)
            *year = -*year;
    } else {
        year = Digits(text, position, 4);
    }
    // The bounds check must come before the read, which also steps over the separator. The same
    // pattern repeats after the fields below.
    if (!year || position >= text.size() || text[position++] != '-')
        return std::nullopt;
    const auto month = Digits(text, position, 2);
    if (!month || *month < 1 || *month > 12 || position >= text.size() || text[position++] != '-')
        return std::nullopt;
    const auto day = Digits(text, position, 2);
    // Needs the year and month already checked: 29 February passes for 2024 and fails for 2023.
    if (!day || *day < 1 || *day > DaysInMonth(*year, unsigned(*month)) || position >= text.size() ||
        text[position++] != 'T')
        return std::nullopt;
    const auto hour = Digits(text, position, 2);
    if (!hour || *hour > 23 || position >= text.size() || text[position++] != ':')
        return std::nullopt;
    const auto minute = Digits(text, position, 2);
    if (!minute || *minute > 59 || position >= text.size() || text[position++] != ':')
        return std::nullopt;
    const auto second = Digits(text, position, 2);
    if (!second || *second > 59 || position >= text.size() || text[position++] != '.')
        return std::nullopt;
    const auto millisecond = Digits(text, position, 3);
    if (!millisecond || text.substr(position) != "Z")
        return std::nullopt;

    const std::int64_t days = DaysFromCivil(*year, unsigned(*month), unsigned(*day));
    const std::int64_t withinDay = ((*hour * 60 + *minute) * 60 + *second) * 1000 + *millisecond;
    // Before 1970 the day's start can lie below the range while the moment itself does not, so those days count
    // from their end.
    const std::int64_t fromDay = days < 0 ? days + 1 : days;
    // For -1 ms, day -1 becomes 0 whole days and the time within the day becomes -1 ms.
    const std::int64_t intoDay = days < 0 ? withinDay - MsPerDay : withinDay;
    std::int64_t ms = 0;
    // Twelve-digit years give a day count that fits, but its milliseconds may not; the checked
    // operations turn that into no result.
    if (__builtin_mul_overflow(fromDay, MsPerDay, &ms) || __builtin_add_overflow(ms, intoDay, &ms))
        return std::nullopt;
    return ms;
}

} // namespace brusvel
