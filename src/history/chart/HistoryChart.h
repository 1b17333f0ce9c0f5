#pragma once

#include "history/chart/ChartPicture.h"
#include "history/chart/ChartTexts.h"
#include "history/chart/ChartTicks.h"
#include "history/record/GameRecord.h"

#include <cstddef>
#include <vector>

namespace brusvel {

// The history's chart is 960 x 660 units. Both panels plot over x from ChartPlotLeft to ChartPlotRight; the
// points above (y 104 to 364) and the rows below (y 424 to 600), with the title, the span and the legend above
// them and the time axis's labels under them.
inline constexpr double ChartWidth = 960;
inline constexpr double ChartHeight = 660;
inline constexpr double ChartPlotLeft = 80;
inline constexpr double ChartPlotRight = 930;
// The plot's width in units, one column of the SVG's pixels each.
inline constexpr std::size_t ChartPlotColumns = 850;

// The history as a chart: the points of every game over its start time, with their moving average of
// ChartAverageGames, above a second panel with the rows likewise; axes with dates and numbers, the title and the
// legend. Each game is a dot of class "points" and one of class "rows"; the averages are polylines of class
// "points-average" and "rows-average".
//
// The plot is cut into columns across its width, as many as the painter has pixels there. While there are no
// more games than columns, every game is a dot. With more, each column that has games shows what the eye could
// see of their dots: the range from the least to the most as a bar of class "points-range" (or "rows-range"), the
// mean as a dot of class "points-mean", and the moving average at the column's last game. The picture then holds
// a few shapes per column, however long the history.
//
// Linear in the games; a game's place on the time axis is texts.ShownTime of its start.
TChartPicture HistoryChart(
    const std::vector<TGameRecord>& games, const TChartTexts& texts = {}, std::size_t columns = ChartPlotColumns);

} // namespace brusvel
