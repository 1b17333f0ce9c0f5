#include "history/reports/NumberWords.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace brusvel {

namespace {

// The digits of a magnitude with the language's mark between groups of three: each mark joins all before it to
// the next three digits.
TPhrase GroupedDigits(const std::string& digits)
{
    const std::size_t first = (digits.size() - 1) % 3 + 1;
    TPhrase grouped = TPhrase::AsIs(digits.substr(0, first));
    for (std::size_t at = first; at < digits.size(); at += 3)
        //: Two groups of digits of a number: a no-break space between them in Russian.
        grouped = TPhrase(BRUSVEL_PHRASE("Numbers", "%1 %2"), {grouped, TPhrase::AsIs(digits.substr(at, 3))});
    return grouped;
}

TPhrase Signed(bool negative, TPhrase magnitude)
{
    return negative ? TPhrase(BRUSVEL_PHRASE("Numbers", "−%1"), {std::move(magnitude)}) : magnitude;
}

} // namespace

TPhrase NumberPhrase(std::int64_t value)
{
    // Through the unsigned magnitude, so that the least 64-bit value has one too.
    const std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    return Signed(value < 0, GroupedDigits(std::to_string(magnitude)));
}

TPhrase DecimalPhrase(std::optional<double> value, int digits)
{
    if (!value || !std::isfinite(*value))
        return TPhrase::AsIs("—");
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", digits, std::fabs(*value));
    const std::string shown = text;
    const std::size_t point = shown.find('.');
    const bool negative = std::signbit(*value) && shown.find_first_not_of("0.") != std::string::npos;
    if (point == std::string::npos)
        return Signed(negative, GroupedDigits(shown));
    //: The whole part of a number and its fraction: a comma between them in Russian.
    return Signed(negative,
        TPhrase(BRUSVEL_PHRASE("Numbers", "%1,%2"),
            {GroupedDigits(shown.substr(0, point)), TPhrase::AsIs(shown.substr(point + 1))}));
}

} // namespace brusvel
