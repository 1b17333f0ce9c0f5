#include "history/chart/HistoryChart.h"

#include "history/reports/HistoryStats.h"

#include <algorithm>
#include <utility>

namespace brusvel {

namespace {

constexpr TChartColour GridColour{0xe2, 0xe8, 0xf0};
constexpr TChartColour AxisColour{0x4a, 0x55, 0x68};
constexpr TChartColour AverageColour{0xc5, 0x30, 0x30};

struct TPanel {
    double Top;
    double Bottom;
    const char* Series;
    TChartColour Colour;
    std::string TChartTexts::*Heading;
    std::string TChartTexts::*Legend;
};

constexpr TPanel PointsPanel{
    104, 364, "points", {0x2b, 0x6c, 0xb0}, &TChartTexts::PointsHeading, &TChartTexts::PointsLegend};
constexpr TPanel RowsPanel{424, 600, "rows", {0x2f, 0x85, 0x5a}, &TChartTexts::RowsHeading, &TChartTexts::RowsLegend};

// Moments this far from 1970 are drawn at that distance: some 36 million years either way, far enough for any
// clock, near enough that spans, margins and tick steps stay within 64 bits even for a damaged history's times.
constexpr std::int64_t TimeLimit = std::int64_t(1) << 60;

std::int64_t WithinTimeLimit(std::int64_t time)
{
    return std::clamp(time, -TimeLimit, TimeLimit);
}

struct TScale {
    double From;
    double To;
    double Low;
    double High;
    double operator()(double value) const { return Low + (value - From) / (To - From) * (High - Low); }
};

// The games' places across the plot, in the order of the history, and the columns they fall in.
struct TPlaces {
    std::vector<double> X;
    std::vector<std::size_t> Column;
    std::size_t Columns = 1;
    double ColumnWidth = 1;
};

class TChartBuilder {
public:
    TChartBuilder(const std::vector<TGameRecord>& games, const TChartTexts& texts) : FGames(games), FTexts(texts)
    {
        FPicture.Width = ChartWidth;
        FPicture.Height = ChartHeight;
    }

    TChartPicture Build(std::size_t columns)
    {
        Text(ChartWidth / 2, 28, FTexts.Title, TChartAnchor::Middle, 18, true);
        if (FGames.empty()) {
            Text(ChartWidth / 2, ChartHeight / 2, FTexts.NoGames, TChartAnchor::Middle, 14);
            return std::move(FPicture);
        }
        // One pass over the games, whose records are large: a long history is read from memory once.
        std::vector<std::int64_t> times;
        std::vector<double> points;
        std::vector<double> rows;
        times.reserve(FGames.size());
        points.reserve(FGames.size());
        rows.reserve(FGames.size());
        for (const TGameRecord& game : FGames) {
            times.push_back(WithinTimeLimit(FTexts.ShownTime(WithinTimeLimit(game.StartUtcMs))));
            points.push_back(double(game.Points));
            rows.push_back(double(game.Rows));
        }
        const auto [firstAt, lastAt] = std::minmax_element(times.begin(), times.end());
        const std::int64_t first = *firstAt;
        const std::int64_t last = *lastAt;
        Text(ChartWidth / 2, 48, FTexts.Span(FGames.size(), FTexts.DateTime(first), FTexts.DateTime(last)),
            TChartAnchor::Middle);
        Legend(70);

        // A margin of a twentieth on each side keeps the first and the last game off the axes; games within an
        // hour get an axis of an hour at least, so that it has times to show.
        constexpr std::int64_t LeastSpan = 3'600'000;
        const std::int64_t margin = std::max((last - first) / 20, (LeastSpan - (last - first)) / 2);
        const TScale x{double(first - margin), double(last + margin), ChartPlotLeft, ChartPlotRight};
        const TTimeTicks timeTicks = TimeTicks(first - margin, last + margin, 7);

        TPlaces places;
        places.Columns = std::max<std::size_t>(columns, 1);
        places.ColumnWidth = (ChartPlotRight - ChartPlotLeft) / double(places.Columns);
        places.X.reserve(times.size());
        places.Column.reserve(times.size());
        for (const std::int64_t time : times) {
            places.X.push_back(x(double(time)));
            const double column = (places.X.back() - ChartPlotLeft) / places.ColumnWidth;
            places.Column.push_back(std::min(std::size_t(std::max(column, 0.0)), places.Columns - 1));
        }
        Panel(PointsPanel, points, places, x, timeTicks);
        Panel(RowsPanel, rows, places, x, timeTicks);

        for (const std::int64_t time : timeTicks.Times) {
            Line(x(double(time)), RowsPanel.Bottom, x(double(time)), RowsPanel.Bottom + 5, AxisColour);
            Text(x(double(time)), RowsPanel.Bottom + 20,
                timeTicks.WithTimeOfDay ? FTexts.DayTime(time) : FTexts.Date(time), TChartAnchor::Middle, 11);
        }
        Text((ChartPlotLeft + ChartPlotRight) / 2, RowsPanel.Bottom + 44, FTexts.TimeAxis, TChartAnchor::Middle);
        return std::move(FPicture);
    }

private:
    const std::vector<TGameRecord>& FGames;
    const TChartTexts& FTexts;
    TChartPicture FPicture;

    void Line(double x1, double y1, double x2, double y2, TChartColour colour, double width = 1)
    {
        FPicture.Items.push_back(TChartLine{{x1, y1}, {x2, y2}, colour, width, 1, {}});
    }

    void Text(double x, double y, std::string text, TChartAnchor anchor = TChartAnchor::Start, int size = 12,
        bool bold = false)
    {
        FPicture.Items.push_back(TChartText{{x, y}, std::move(text), anchor, size, bold, {}, 1, {}});
    }

    void Legend(double top)
    {
        double at = ChartPlotLeft;
        for (const TPanel* panel : {&PointsPanel, &RowsPanel}) {
            FPicture.Items.push_back(TChartDots{{{at + 6, top - 4}}, 4, panel->Colour, 1, {}});
            Text(at + 16, top, FTexts.*panel->Legend);
            at += 130;
        }
        Line(at, top - 4, at + 22, top - 4, AverageColour, 2);
        Text(at + 30, top, FTexts.AverageLegend);
    }

    void Panel(const TPanel& panel, const std::vector<double>& values, const TPlaces& places, const TScale& x,
        const TTimeTicks& timeTicks)
    {
        const auto [least, most] = std::minmax_element(values.begin(), values.end());
        const std::vector<std::int64_t> ticks = ValueTicks(std::int64_t(std::max(*most, 0.0)), 5);
        const TScale y{std::min(*least, 0.0), double(ticks.back()), panel.Bottom, panel.Top};

        for (const std::int64_t tick : ticks) {
            Line(ChartPlotLeft, y(double(tick)), ChartPlotRight, y(double(tick)), GridColour);
            Text(ChartPlotLeft - 8, y(double(tick)) + 4, FTexts.Number(tick), TChartAnchor::End, 11);
        }
        for (const std::int64_t time : timeTicks.Times)
            Line(x(double(time)), panel.Top, x(double(time)), panel.Bottom, GridColour);
        Line(ChartPlotLeft, panel.Bottom, ChartPlotRight, panel.Bottom, AxisColour);
        Line(ChartPlotLeft, panel.Top, ChartPlotLeft, panel.Bottom, AxisColour);
        Text(ChartPlotLeft, panel.Top - 10, FTexts.*panel.Heading, TChartAnchor::Start, 13, true);

        const std::vector<double> average = MovingAverage(values, ChartAverageGames);
        TChartPolyline line{{}, AverageColour, 2, 1, std::string(panel.Series) + "-average"};
        if (values.size() <= places.Columns) {
            // Thousands of games would hide each other behind opaque dots.
            const std::size_t games = values.size();
            TChartDots dots{{},
                games > 1000      ? 1.2
                    : games > 100 ? 2
                                  : 3,
                panel.Colour, games > 1000 ? 0.35 : 0.7, panel.Series};
            for (std::size_t i = 0; i < games; ++i) {
                dots.Centres.push_back({places.X[i], y(values[i])});
                line.Points.push_back({places.X[i], y(average[i])});
            }
            FPicture.Items.push_back(std::move(dots));
        } else {
            Columns(panel, places, y, values, average, line);
        }
        FPicture.Items.push_back(std::move(line));
    }

    // More games than columns: a column's dots would only overlap, so it shows their range and mean instead, and
    // the moving average as it stands after the column's last game.
    void Columns(const TPanel& panel, const TPlaces& places, const TScale& y, const std::vector<double>& values,
        const std::vector<double>& average, TChartPolyline& line)
    {
        struct TColumn {
            std::size_t Games = 0;
            double Least = 0;
            double Most = 0;
            double Sum = 0;
            std::size_t Last = 0;
        };
        std::vector<TColumn> columns(places.Columns);
        for (std::size_t i = 0; i < values.size(); ++i) {
            TColumn& column = columns[places.Column[i]];
            column.Least = column.Games == 0 ? values[i] : std::min(column.Least, values[i]);
            column.Most = column.Games == 0 ? values[i] : std::max(column.Most, values[i]);
            // Exact for four million games of the most points a game can have; beyond that, the rounding is far
            // below the tenth of a unit that the mean is drawn to.
            column.Sum += values[i];
            column.Last = i;
            ++column.Games;
        }
        TChartBars range{{}, places.ColumnWidth, panel.Colour, 0.35, std::string(panel.Series) + "-range"};
        TChartDots means{{}, 1.2, panel.Colour, 0.9, std::string(panel.Series) + "-mean"};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const TColumn& column = columns[c];
            if (column.Games == 0)
                continue;
            const double left = ChartPlotLeft + double(c) * places.ColumnWidth;
            const double middle = left + places.ColumnWidth / 2;
            range.Bars.push_back({left, y(column.Most), y(column.Least)});
            means.Centres.push_back({middle, y(column.Sum / double(column.Games))});
            line.Points.push_back({middle, y(average[column.Last])});
        }
        FPicture.Items.push_back(std::move(range));
        FPicture.Items.push_back(std::move(means));
    }
};

} // namespace

TChartPicture HistoryChart(const std::vector<TGameRecord>& games, const TChartTexts& texts, std::size_t columns)
{
    return TChartBuilder(games, texts).Build(columns);
}

} // namespace brusvel
