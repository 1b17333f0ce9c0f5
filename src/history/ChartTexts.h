#pragma once

#include "history/GameTimes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace brusvel {

// Games averaged by the chart's moving average.
inline constexpr std::size_t ChartAverageGames = 10;

// The games and the span of time the chart shows, in Russian as the tools write it: "1 партия, 17.12.2026 07:12
// (время UTC)" or "120 партий, с ... по ... (время UTC)".
std::string RussianChartSpan(std::size_t games, const std::string& first, const std::string& last);

// Every text on the chart, and how times and numbers are written; Russian and UTC by default, as the tools show
// them. The window puts in its translations and local time.
struct TChartTexts {
    std::string Title = "Брусвель: баллы и ряды по партиям";
    // In place of the panels when the history has no games.
    std::string NoGames = "В истории ещё нет партий";
    std::string PointsHeading = "Баллы";
    std::string RowsHeading = "Ряды";
    std::string PointsLegend = "баллы партии";
    std::string RowsLegend = "ряды партии";
    std::string AverageLegend = "среднее за " + std::to_string(ChartAverageGames) + " партий";
    // Under the time axis.
    std::string TimeAxis = "Начало партии (UTC)";
    // Between groups of three digits in the value axes' numbers.
    std::string ThousandsSeparator = "\u202F";
    // The line under the title: the number of games and the first and last start, written by DateTime.
    std::function<std::string(std::size_t games, const std::string& first, const std::string& last)> Span =
        RussianChartSpan;
    // The time the chart shows for a moment in milliseconds since 1970 UTC, as milliseconds since 1970 on a clock
    // of that time: the moment itself for UTC, the moment plus the zone's offset for local time. The time axis is
    // laid out in this time, so that its days begin at the shown midnight, and the three below write it as if it
    // were UTC. Called once for every game; keep it cheap.
    std::function<std::int64_t(std::int64_t utcMs)> ShownTime = [](std::int64_t utcMs) { return utcMs; };
    // A shown time as the span writes it ("17.12.2026 07:12"), and as the time axis writes it: the date alone
    // ("17.12.2026") or, when the ticks are less than a day apart, the day with the time ("17.12 07:12").
    std::function<std::string(std::int64_t shownMs)> DateTime = UtcDateTimeText;
    std::function<std::string(std::int64_t shownMs)> Date = UtcDateText;
    std::function<std::string(std::int64_t shownMs)> DayTime = UtcDayTimeText;
};

// A number with the separator between groups of three digits: "12 345" with a space.
std::string GroupedNumber(std::int64_t value, std::string_view separator);

} // namespace brusvel
