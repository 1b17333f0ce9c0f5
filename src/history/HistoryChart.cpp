/*
 * Builds an SVG picture of the game history as one string: a panel of points above a panel of
 * rows, over a common time axis. HistoryChartSvg finds the span of the start times, derives the
 * horizontal scale and the time ticks from it, and hands the same two to Panel twice, so that the
 * grid lines of both panels stand in line. Panel makes its own vertical scale from ValueTicks.
 * Everything is appended to one TSvg in drawing order, where later elements cover earlier ones.
 */
#include "history/HistoryChart.h"

#include "history/GameTimes.h"
#include "history/HistoryStats.h"

#include <algorithm>
#include <cstdio>

namespace brusvel {

namespace {

constexpr double Width = 960;
constexpr double Height = 660;
constexpr double Left = 80;
constexpr double Right = 930;

// Top and Bottom are SVG heights, which grow downwards, so Top is the smaller number. Series
// becomes the prefix of the class names in the markup.
struct TPanel {
    double Top;
    double Bottom;
    const char* Heading;
    const char* Series;
    const char* Colour;
    const char* Legend;
};

constexpr TPanel PointsPanel{104, 364, "Баллы", "points", "#2b6cb0", "баллы партии"};
// The 60 pixels between the panels leave room for this heading, written at 414; the 60 below take
// the time labels at 620 and the axis title at 644.
constexpr TPanel RowsPanel{424, 600, "Ряды", "rows", "#2f855a", "ряды партии"};
constexpr const char* AverageColour = "#c53030";

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Thousands apart by a narrow no-break space, as Russian text writes them.
std::string Grouped(std::int64_t value)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string text;
    // A separator goes in where the digits still to come are a multiple of three: in 12345 that is
    // before index 2. The test i > 0 keeps one off the front of 123.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += "\u202F";
        text += digits[i];
    }
    return value < 0 ? "−" + text : text;
}

// Collects markup in the order of the calls. Text escapes its words, but Raw and the colour,
// anchor and weight arguments go in as they are and must already be valid markup. Take moves the
// string out, so it comes last.
class TSvg {
public:
    void Line(double x1, double y1, double x2, double y2, const char* colour, double width = 1)
    {
        FText += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" +
                 Number(y2) + "\" stroke=\"" + colour + "\" stroke-width=\"" + Number(width) + "\"/>\n";
    }
    void Text(double x, double y, std::string_view text, const char* anchor = "start", int size = 12,
              const char* weight = "normal")
    {
        FText += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor +
                 "\" font-size=\"" + std::to_string(size) + "\" font-weight=\"" + weight + "\">" + XmlText(text) +
                 "</text>\n";
    }
    void Raw(std::string_view text) { FText += text; }
    std::string Take() { return std::move(FText); }

private:
    std::string FText;
};

// Maps From..To linearly onto Low..High. Low may be the greater, which turns the vertical axis
// over: with 0 to 1500 laid on 364 to 104, the value 750 lands at 234. From and To must differ,
// since their difference is the divisor.
struct TScale {
    double From;
    double To;
    double Low;
    double High;
    double operator()(double value) const { return Low + (value - From) / (To - From) * (High - Low); }
};

// Draws the grid, the axes, the dots and then the average, so that the average lies on top. `rows`
// chooses the field read from each record and must agree with `panel`, which gives only the place,
// the colour and the words.
void Panel(TSvg& svg, const TPanel& panel, const std::vector<TGameRecord>& games, const TScale& x,
           const TTimeTicks& timeTicks, bool rows)
{
    // Both start at 0, so zero stays on the scale even when all values lie on one side of it.
    std::int64_t most = 0;
    std::int64_t least = 0;
    std::vector<double> values;
    values.reserve(games.size());
    for (const TGameRecord& game : games) {
        const std::int64_t value = rows ? game.Rows : game.Points;
        most = std::max(most, value);
        least = std::min(least, value);
        values.push_back(double(value));
    }
    const std::vector<std::int64_t> ticks = ValueTicks(most, 5);
    // The scale ends at the last tick, not at the highest value, so the top grid line meets the
    // panel's top. A value below zero lowers the bottom of the scale to the least one, while the
    // ticks still begin at 0.
    const TScale y{double(std::min<std::int64_t>(least, 0)), double(ticks.back()), panel.Bottom, panel.Top};

    for (const std::int64_t tick : ticks) {
        svg.Line(Left, y(double(tick)), Right, y(double(tick)), "#e2e8f0");
        svg.Text(Left - 8, y(double(tick)) + 4, Grouped(tick), "end", 11);
    }
    for (const std::int64_t time : timeTicks.Times)
        svg.Line(x(double(time)), panel.Top, x(double(time)), panel.Bottom, "#e2e8f0");
    svg.Line(Left, panel.Bottom, Right, panel.Bottom, "#4a5568");
    svg.Line(Left, panel.Top, Left, panel.Bottom, "#4a5568");
    svg.Text(Left, panel.Top - 10, panel.Heading, "start", 13, "bold");

    // Thousands of games would hide each other behind opaque dots.
    const double radius = games.size() > 1000 ? 1.2 : games.size() > 100 ? 2 : 3;
    svg.Raw(std::string("<g class=\"") + panel.Series + "-games\" fill=\"" + panel.Colour + "\" fill-opacity=\"" +
            (games.size() > 1000 ? "0.35" : "0.7") + "\">\n");
    for (std::size_t i = 0; i < games.size(); ++i)
        svg.Raw(std::string("<circle class=\"") + panel.Series + "\" cx=\"" + Number(x(double(games[i].StartUtcMs))) +
                "\" cy=\"" + Number(y(values[i])) + "\" r=\"" + Number(radius) + "\"/>\n");
    svg.Raw("</g>\n");

    // Index i means the same game in games, values and average. The line joins its points in the
    // order of the vector, so it runs from left to right only if the games come sorted by start.
    const std::vector<double> average = MovingAverage(values, ChartAverageGames);
    std::string points;
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (i > 0)
            points += ' ';
        points += Number(x(double(games[i].StartUtcMs)));
        points += ',';
        points += Number(y(average[i]));
    }
    svg.Raw(std::string("<polyline class=\"") + panel.Series + "-average\" fill=\"none\" stroke=\"" +
            AverageColour + "\" stroke-width=\"2\" points=\"" + points + "\"/>\n");
}

void Legend(TSvg& svg, double top)
{
    // Each entry takes a fixed 130 pixels whatever the length of its words: the two circles'
    // entries begin at 80 and 210, the average's line at 340.
    double at = Left;
    for (const TPanel& panel : {PointsPanel, RowsPanel}) {
        svg.Raw("<circle cx=\"" + Number(at + 6) + "\" cy=\"" + Number(top - 4) + "\" r=\"4\" fill=\"" +
                panel.Colour + "\"/>\n");
        svg.Text(at + 16, top, panel.Legend);
        at += 130;
    }
    svg.Line(at, top - 4, at + 22, top - 4, AverageColour, 2);
    svg.Text(at + 30, top, "среднее за " + std::to_string(ChartAverageGames) + " партий");
}

} // namespace

// Works byte by byte. The bytes of longer UTF-8 characters are 0x80 and up and pass unchanged;
// this needs the cast to unsigned char, as a signed char would make them negative and so less than
// 0x20. Quotes are replaced too, so the result also fits inside an attribute.
std::string XmlText(std::string_view utf8)
{
    std::string text;
    text.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        case '\'': text += "&apos;"; break;
        default:
            // XML 1.0 allows no control characters but tab, LF and CR, not even as references.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                text += "\uFFFD";
            else
                text += c;
        }
    }
    return text;
}

// Takes the smallest step of 1, 2 or 5 times a power of ten that covers `most` in maxTicks steps
// or fewer; the tick at 0 comes on top of that. For 1200 and 5, a step of 200 would need 6, while
// 500 needs 3 and gives 0, 500, 1000, 1500. maxTicks must be at least 1.
std::vector<std::int64_t> ValueTicks(std::int64_t most, int maxTicks)
{
    std::int64_t step = 1;
    for (std::int64_t power = 1;; power *= 10) {
        const std::int64_t steps[] = {power, 2 * power, 5 * power};
        const auto fits = std::find_if(std::begin(steps), std::end(steps),
                                       [&](std::int64_t s) { return (most + s - 1) / s <= maxTicks; });
        if (fits != std::end(steps)) {
            step = *fits;
            break;
        }
    }
    std::vector<std::int64_t> ticks{0};
    // The second condition serves most = 0: the ticks 0 and 1 keep the scale built on them from
    // having no length.
    while (ticks.back() < most || ticks.size() < 2)
        ticks.push_back(ticks.back() + step);
    return ticks;
}

// Takes the shortest step that goes into the span fewer than maxTicks times, so that even with a
// tick on both ends there are no more than maxTicks. Ten hours with maxTicks 7: one hour goes 10
// times, two hours 5 times, so two hours it is. maxTicks must be at least 1.
TTimeTicks TimeTicks(std::int64_t first, std::int64_t last, int maxTicks)
{
    constexpr std::int64_t Minute = 60'000;
    constexpr std::int64_t Hour = 60 * Minute;
    constexpr std::int64_t Day = 24 * Hour;
    constexpr std::int64_t Steps[] = {Minute,   2 * Minute, 5 * Minute, 10 * Minute, 15 * Minute, 30 * Minute,
                                      Hour,     2 * Hour,   3 * Hour,   6 * Hour,    12 * Hour,   Day,
                                      2 * Day,  7 * Day,    14 * Day,   28 * Day,    91 * Day,    182 * Day,
                                      364 * Day};
    // If no step in the table fits, the longest one stays and the doubling below goes on from it.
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
    // Multiples of the step since 1970, so that days begin at midnight UTC: the first at or after first.
    std::int64_t time = first / step * step;
    // Division rounds towards zero, so a start of 07:30 with a step of two hours gives 06:00 and
    // is moved on to 08:00. Before 1970 the rounding already lands at or after first.
    if (time < first)
        time += step;
    for (; time <= last; time += step)
        ticks.Times.push_back(time);
    return ticks;
}

std::string HistoryChartSvg(const std::vector<TGameRecord>& games)
{
    TSvg svg;
    svg.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(Width) + "\" height=\"" + Number(Height) +
            "\" viewBox=\"0 0 " + Number(Width) + " " + Number(Height) +
            "\" font-family=\"DejaVu Sans, Liberation Sans, Arial, sans-serif\">\n"
            "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
    svg.Text(Width / 2, 28, "Брусвель: баллы и ряды по партиям", "middle", 18, "bold");
    // This return must come before games.front(), which needs at least one game; it closes the svg
    // element itself.
    if (games.empty()) {
        svg.Text(Width / 2, Height / 2, "В истории ещё нет партий", "middle", 14);
        svg.Raw("</svg>\n");
        return svg.Take();
    }
    std::int64_t first = games.front().StartUtcMs;
    std::int64_t last = first;
    for (const TGameRecord& game : games) {
        first = std::min(first, game.StartUtcMs);
        last = std::max(last, game.StartUtcMs);
    }
    const std::string span = games.size() == 1 ? "1 партия, " + UtcDateTimeText(first)
                                               : Grouped(std::int64_t(games.size())) + " партий, с " +
                                                     UtcDateTimeText(first) + " по " + UtcDateTimeText(last);
    svg.Text(Width / 2, 48, span + " (время UTC)", "middle", 12);
    Legend(svg, 70);

    // A margin of a twentieth on each side keeps the first and the last game off the axes; games within an hour
    // get an axis of an hour at least, so that it has times to show.
    constexpr std::int64_t LeastSpan = 3'600'000;
    // A single game gets 30 minutes on each side, two games ten minutes apart get 25, and a span
    // of 20 days gets one day, the second term being negative there. The axis is thus at least an
    // hour long, and x does not divide by zero.
    const std::int64_t margin = std::max((last - first) / 20, (LeastSpan - (last - first)) / 2);
    const TScale x{double(first - margin), double(last + margin), Left, Right};
    const TTimeTicks timeTicks = TimeTicks(first - margin, last + margin, 7);
    Panel(svg, PointsPanel, games, x, timeTicks, false);
    Panel(svg, RowsPanel, games, x, timeTicks, true);
    // The labels stand only under the lower panel, as both panels share x.
    for (const std::int64_t time : timeTicks.Times) {
        svg.Line(x(double(time)), RowsPanel.Bottom, x(double(time)), RowsPanel.Bottom + 5, "#4a5568");
        svg.Text(x(double(time)), RowsPanel.Bottom + 20,
                 timeTicks.WithTimeOfDay ? UtcDayTimeText(time) : UtcDateText(time), "middle", 11);
    }
    svg.Text((Left + Right) / 2, RowsPanel.Bottom + 44, "Начало партии (UTC)", "middle", 12);
    svg.Raw("</svg>\n");
    return svg.Take();
}

} // namespace brusvel
