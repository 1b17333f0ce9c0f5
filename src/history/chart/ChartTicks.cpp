#include "history/chart/ChartTicks.h"

#include <algorithm>
#include <iterator>

namespace brusvel {

std::vector<std::int64_t> ValueTicks(std::int64_t most, int maxTicks)
{
    std::int64_t step = 1;
    for (std::int64_t power = 1;; power *= 10) {
        const std::int64_t steps[] = {power, 2 * power, 5 * power};
        const auto fits = std::find_if(
            std::begin(steps), std::end(steps), [&](std::int64_t s) { return (most + s - 1) / s <= maxTicks; });
        if (fits != std::end(steps)) {
            step = *fits;
            break;
        }
    }
    std::vector<std::int64_t> ticks{0};
    while (ticks.back() < most || ticks.size() < 2)
        ticks.push_back(ticks.back() + step);
    return ticks;
}

TTimeTicks TimeTicks(std::int64_t first, std::int64_t last, int maxTicks)
{
    constexpr std::int64_t Minute = 60'000;
    constexpr std::int64_t Hour = 60 * Minute;
    constexpr std::int64_t Day = 24 * Hour;
    constexpr std::int64_t Steps[] = {Minute, 2 * Minute, 5 * Minute, 10 * Minute, 15 * Minute, 30 * Minute, Hour,
        2 * Hour, 3 * Hour, 6 * Hour, 12 * Hour, Day, 2 * Day, 7 * Day, 14 * Day, 28 * Day, 91 * Day, 182 * Day,
        364 * Day};
    std::int64_t step = Steps[std::size(Steps) - 1];
    for (const std::int64_t s : Steps)
        if ((last - first) / s < maxTicks) {
            step = s;
            break;
        }
    // Years of games need steps of whole years at most; the last step repeats as often as it must.
    while ((last - first) / step >= maxTicks)
        step *= 2;
    TTimeTicks ticks;
    ticks.WithTimeOfDay = step < Day;
    // Multiples of the step since 1970, so that days begin at midnight: the first at or after first.
    std::int64_t time = first / step * step;
    if (time < first)
        time += step;
    for (; time <= last; time += step)
        ticks.Times.push_back(time);
    return ticks;
}

} // namespace brusvel
