#include "history/reports/TimePhrases.h"

#include "platform/UtcCalendar.h"

#include <cstdio>
#include <vector>

namespace brusvel {

namespace {

// The parts of a moment as a date format takes them: %1 the year, %2 the month, %3 the day, %4 the hour and %5
// the minute, each with its leading zeros.
std::vector<TPhrase> DateParts(std::int64_t shownMs)
{
    const TUtcParts t = UtcPartsOf(shownMs);
    const auto two = [](long long value) {
        char text[24];
        std::snprintf(text, sizeof text, "%02lld", value);
        return TPhrase::AsIs(text);
    };
    char year[32];
    std::snprintf(year, sizeof year, "%04lld", static_cast<long long>(t.Year));
    return {TPhrase::AsIs(year), two(t.Month), two(t.Day), two(t.Hour), two(t.Minute)};
}

} // namespace

TPhrase DateTimePhrase(std::int64_t shownMs)
{
    //: A date and time: %1 the year, %2 the month, %3 the day, %4 the hour, %5 the minute.
    return TPhrase(BRUSVEL_PHRASE("Dates", "%3.%2.%1 %4:%5"), DateParts(shownMs));
}

TPhrase DatePhrase(std::int64_t shownMs)
{
    //: A date: %1 the year, %2 the month, %3 the day.
    return TPhrase(BRUSVEL_PHRASE("Dates", "%3.%2.%1"), DateParts(shownMs));
}

TPhrase DayTimePhrase(std::int64_t shownMs)
{
    //: A day of the month and a time: %2 the month, %3 the day, %4 the hour, %5 the minute.
    return TPhrase(BRUSVEL_PHRASE("Dates", "%3.%2 %4:%5"), DateParts(shownMs));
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
