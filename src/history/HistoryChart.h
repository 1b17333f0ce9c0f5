#pragma once

#include "history/GameRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brusvel {

// Games averaged by the chart's moving average.
inline constexpr std::size_t ChartAverageGames = 10;

// The history as an SVG picture: the points of every game over its start time, with their moving average, above
// a second panel with the rows likewise; axes with dates and numbers, title and legend in Russian. Each game is
// one circle of class "points" and one of class "rows".
std::string HistoryChartSvg(const std::vector<TGameRecord>& games);

// UTF-8 text as it may stand in XML content or in an attribute's value.
std::string XmlText(std::string_view utf8);

// Tick values from 0 up to at least most, at a round step (1, 2 or 5 times a power of ten), at most maxTicks + 1
// of them.
std::vector<std::int64_t> ValueTicks(std::int64_t most, int maxTicks);

// Tick times within [first, last] at a round step of minutes, hours, days or weeks, at most maxTicks of them, and
// whether the step is shorter than a day (the labels then need the time of day).
struct TTimeTicks {
    std::vector<std::int64_t> Times;
    bool WithTimeOfDay = false;
};
TTimeTicks TimeTicks(std::int64_t first, std::int64_t last, int maxTicks);

} // namespace brusvel
