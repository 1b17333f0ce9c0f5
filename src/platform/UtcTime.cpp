/*
 * Turns a moment into ISO 8601 text and back, leaving the calendar work to UtcPartsOf and
 * DaysSinceEpoch. The parser walks the text once from left to right: a shared position moves past
 * each field and its separator, and the first mismatch ends the reading with no value. Day count
 * and time of day are joined last, with overflow checks.
 */
#include "platform/UtcTime.h"

#include "platform/UtcCalendar.h"

#include <cstdio>

namespace brusvel {

namespace {

// Exactly count decimal digits at position, advancing past them.
std::optional<std::int64_t> Digits(std::string_view text, std::size_t& position, std::size_t count)
{
    // Callers keep position at or below the text's size, so this unsigned subtraction cannot wrap.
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
    const TUtcParts t = UtcPartsOf(utcMs);
    char year[32];
    // The width of 7 counts the sign, so -1 becomes "-000001" and 10000 becomes "+010000".
    if (t.Year >= 0 && t.Year <= 9999)
        std::snprintf(year, sizeof year, "%04lld", static_cast<long long>(t.Year));
    else
        std::snprintf(year, sizeof year, "%+07lld", static_cast<long long>(t.Year));
    char text[64];
    std::snprintf(text, sizeof text, "%s-%02u-%02uT%02d:%02d:%02d.%03dZ", year, t.Month, t.Day, t.Hour, t.Minute,
        t.Second, t.Millisecond);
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
    if (!year || position >= text.size() || text[position++] != '-')
        return std::nullopt;
    const auto month = Digits(text, position, 2);
    if (!month || *month < 1 || *month > 12 || position >= text.size() || text[position++] != '-')
        return std::nullopt;
    const auto day = Digits(text, position, 2);
    if (!day || position >= text.size() || text[position++] != 'T')
        return std::nullopt;
    // The day was read as any two digits; an impossible one, such as 30 February, is refused here.
    const std::optional<std::int64_t> days = DaysSinceEpoch(*year, unsigned(*month), unsigned(*day));
    if (!days)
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
    // Comparing the whole rest with "Z" refuses both a missing zone letter and anything after it.
    if (!millisecond || text.substr(position) != "Z")
        return std::nullopt;

    const std::int64_t withinDay = ((*hour * 60 + *minute) * 60 + *second) * 1000 + *millisecond;
    // Before 1970 the day's start can lie below the range while the moment itself does not, so those days count
    // from their end.
    const std::int64_t fromDay = *days < 0 ? *days + 1 : *days;
    // For 1969-12-31T23:59:59.999Z the day count is -1: fromDay becomes 0, intoDay 86399999 -
    // 86400000 = -1, and the result is -1 ms. Counting from the day's start instead would make the
    // product overflow for moments in the lowest, partly covered day of the range.
    const std::int64_t intoDay = *days < 0 ? withinDay - MsPerDay : withinDay;
    std::int64_t ms = 0;
    if (__builtin_mul_overflow(fromDay, MsPerDay, &ms) || __builtin_add_overflow(ms, intoDay, &ms))
        return std::nullopt;
    return ms;
}

} // namespace brusvel
