#pragma once

#include "platform/Phrase.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace brusvel {

// Games averaged by the chart's moving average.
inline constexpr std::size_t ChartAverageGames = 10;

// Whether the chart's times are UTC, as the tools show them, or the player's local time, as the window does.
enum class TChartClock { Utc, Local };

// Every text on the chart, and how times and numbers are written, worded once in the language of say. For UTC the
// span and the time axis say that their times are UTC; for local time the window gives ShownTime.
struct TChartTexts {
    explicit TChartTexts(const TSay& say, TChartClock clock = TChartClock::Utc);
    // In Russian and UTC, for the tests.
    TChartTexts();

    std::string Title;
    // In place of the panels when the history has no games.
    std::string NoGames;
    std::string PointsHeading;
    std::string RowsHeading;
    std::string PointsLegend;
    std::string RowsLegend;
    std::string AverageLegend;
    // Under the time axis.
    std::string TimeAxis;
    // The line under the title: the number of games and the first and last start, written by DateTime.
    std::function<std::string(std::size_t games, const std::string& first, const std::string& last)> Span;
    // A number of the value axes.
    std::function<std::string(std::int64_t value)> Number;
    // The time the chart shows for a moment in milliseconds since 1970 UTC, as milliseconds since 1970 on a clock
    // of that time: the moment itself for UTC, the moment plus the zone's offset for local time. The time axis is
    // laid out in this time, so that its days begin at the shown midnight, and the three below write it as if it
    // were UTC. Called once for every game; keep it cheap.
    std::function<std::int64_t(std::int64_t utcMs)> ShownTime = [](std::int64_t utcMs) { return utcMs; };
    // A shown time as the span writes it ("17.12.2026 07:12"), and as the time axis writes it: the date alone
    // ("17.12.2026") or, when the ticks are less than a day apart, the day with the time ("17.12 07:12").
    std::function<std::string(std::int64_t shownMs)> DateTime;
    std::function<std::string(std::int64_t shownMs)> Date;
    std::function<std::string(std::int64_t shownMs)> DayTime;
};

} // namespace brusvel
