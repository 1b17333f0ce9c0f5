#pragma once

#include <cstdint>
#include <vector>

namespace brusvel {

// Tick values from 0 up to at least most, at a round step (1, 2 or 5 times a power of ten), at most maxTicks + 1
// of them.
std::vector<std::int64_t> ValueTicks(std::int64_t most, int maxTicks);

// Tick times within [first, last] at a round step of minutes, hours, days or weeks, at most maxTicks of them, and
// whether the step is shorter than a day (the labels then need the time of day). Times are milliseconds since
// 1970 on the clock the chart shows, so that days begin at that clock's midnight.
struct TTimeTicks {
    std::vector<std::int64_t> Times;
    bool WithTimeOfDay = false;
};
TTimeTicks TimeTicks(std::int64_t first, std::int64_t last, int maxTicks);

} // namespace brusvel
