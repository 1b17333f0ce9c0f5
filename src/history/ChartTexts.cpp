#include "history/ChartTexts.h"

namespace brusvel {

std::string RussianChartSpan(std::size_t games, const std::string& first, const std::string& last)
{
    // A narrow no-break space between thousands, as Russian text writes them.
    const std::string span = games == 1 ? "1 партия, " + first
                                        : GroupedNumber(std::int64_t(games), "\u202F") + " партий, с " + first +
                                              " по " + last;
    return span + " (время UTC)";
}

std::string GroupedNumber(std::int64_t value, std::string_view separator)
{
    // Through the unsigned magnitude, so that the least 64-bit value has one too.
    const std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    const std::string digits = std::to_string(magnitude);
    std::string text = value < 0 ? "−" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += digits[i];
    }
    return text;
}

} // namespace brusvel
