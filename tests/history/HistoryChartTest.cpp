// The chart of a history: the picture that both painters draw, its SVG, and round ticks on both axes.

#include "history/chart/HistoryChart.h"
#include "history/chart/ChartSvg.h"
#include "results/ResultsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <tuple>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// Given to HistoryChartSvg to choose the language of its phrases. The title that the first test
// compares depends on this choice.
std::string ChartInRussian(const TPhrase& phrase)
{
    return phrase.Russian();
}

// Milliseconds, 40 seconds past a whole minute (1'765'000'000 % 60 is 40), so a game at this
// moment stands on no round time.
constexpr std::int64_t Start = 1'765'000'000'000;

// Rows come before points and both have the same type, so swapped arguments would compile and only
// move the values to the other series. Fields not set here keep their defaults.
TGameRecord ChartGame(std::int32_t rows, std::int32_t points, std::int64_t startUtcMs = Start)
{
    TGameRecord game;
    game.StartUtcMs = startUtcMs;
    game.Rows = rows;
    game.Points = points;
    return game;
}

// Games ten minutes apart whose points and rows rise and fall.
std::vector<TGameRecord> ManyGames(std::size_t count)
{
    // Points follow rows closely: game 100 has 100 % 97 = 3 rows and 3 * 31 + 100 % 13 = 102
    // points. The index is widened before it is multiplied by 600'000, since from game 3580 on the
    // product no longer fits 32 bits.
    std::vector<TGameRecord> games(count);
    for (std::size_t i = 0; i < count; ++i)
        games[i] =
            ChartGame(std::int32_t(i % 97), std::int32_t(i % 97 * 31 + i % 13), Start + std::int64_t(i) * 600'000);
    return games;
}

// Runs xmllint on a file and returns what it printed, or its failure.
std::string Xmllint(const std::string& args, const std::filesystem::path& file)
{
    // The shell reads args as they stand, so callers put double quotes round an XPath and use only
    // single quotes inside it. Errors are joined to the output by 2>&1, which is why an empty
    // result of --noout means that xmllint had no complaint.
    const std::string command = "xmllint " + args + " '" + file.string() + "' 2>&1";
    // The deleter closes the pipe if appending to the output throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        return "popen failed";
    std::string output;
    std::array<char, 4096> buffer;
    // The buffer has no terminating zero, so the count that fread returns sets how much is
    // appended. A count of zero ends the loop.
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), read);
    // Only pclose gives the command's status. The pointer is released first, or its deleter would
    // close the same pipe again. The status is in the form wait gives, so an exit code of 1 is
    // printed as 256.
    const int status = ::pclose(pipe.release());
    return status == 0 ? output : "xmllint failed (" + std::to_string(status) + "): " + output;
}

// The cases go from no games to 40, few enough for every game to keep its own circle; a longer
// history is drawn in columns and would break the count.
TEST(HistoryChartTest, IsValidXmlWithOneCircleOfEachSeriesPerGame)
{
    TScratchDirectory directory;
    const std::int64_t start = Start;
    struct TCase {
        const char* Name;
        std::vector<TGameRecord> Games;
    };
    std::vector<TCase> cases = {{"none", {}}, {"one", {ChartGame(2, 40)}},
        {"same moment", {ChartGame(1, 5), ChartGame(9, 90)}},
        {"seconds apart", {ChartGame(1, 5, start), ChartGame(0, 2, start + 3000)}}};
    TCase years{"years", {}};
    // 40 games 29 days apart span 1131 days. The multiplication runs from the left and starts in
    // 64 bits; 29 * 86'400'000 by itself would overflow an int.
    for (int i = 0; i < 40; ++i)
        years.Games.push_back(ChartGame(i % 7, i * 37 % 1000, start + std::int64_t(i) * 29 * 86'400'000));
    cases.push_back(years);
    TCase hours{"hours, one with huge points", {}};
    // One value of 2'000'000'000, still within 32 bits, sets the points scale while the other
    // games have at most 11. Their circles crowd together at the bottom but must still be counted.
    for (int i = 0; i < 12; ++i)
        hours.Games.push_back(ChartGame(i, i == 5 ? 2'000'000'000 : i, start + std::int64_t(i) * 600'000));
    cases.push_back(hours);
    // A damaged history may hold any moment that 64 bits can.
    cases.push_back({"the ends of time",
        {ChartGame(1, 5, std::numeric_limits<std::int64_t>::min()), ChartGame(2, 7, 0),
            ChartGame(3, 9, std::numeric_limits<std::int64_t>::max())}});

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto file = directory.Path() / "chart.svg";
        // The stream is a temporary, closed at the end of this statement, so the whole SVG is in
        // the file before xmllint opens it. Each case overwrites the file of the one before.
        std::ofstream(file) << HistoryChartSvg(c.Games, ChartInRussian);
        EXPECT_EQ(Xmllint("--noout", file), "");
        for (const char* series : {"points", "rows"}) {
            // local-name() finds the circles whatever namespace the SVG declares. xmllint ends the
            // number with a line feed, hence the one in the expected text.
            const std::string count =
                Xmllint(std::string("--xpath \"count(//*[local-name()='circle'][@class='") + series + "'])\"", file);
            EXPECT_EQ(count, std::to_string(c.Games.size()) + '\n') << series;
        }
        // The title must be the first text in the document, also for the case without games.
        const std::string title = Xmllint("--xpath \"string(//*[local-name()='text'][1])\"", file);
        EXPECT_EQ(title, "Брусвель: баллы и ряды по партиям\n");
    }
}

// The shapes of a kind with the given class name.
template <typename TShape>
std::vector<const TShape*> Shapes(const TChartPicture& picture, const std::string& name)
{
    // The pointers lead into picture.Items, so the picture must outlive the result; callers keep
    // it in a variable instead of passing a temporary.
    std::vector<const TShape*> shapes;
    for (const TChartItem& item : picture.Items)
        if (const auto* shape = std::get_if<TShape>(&item); shape && shape->Class == name)
            shapes.push_back(shape);
    return shapes;
}

// The texts keep the order of the picture's items, which the check of the empty chart relies on.
std::vector<std::string> Texts(const TChartPicture& picture)
{
    std::vector<std::string> texts;
    for (const TChartItem& item : picture.Items)
        if (const auto* text = std::get_if<TChartText>(&item))
            texts.push_back(text->Text);
    return texts;
}

// Irregular games: bursts and gaps, values that jump.
std::vector<TGameRecord> UnevenGames(std::size_t count)
{
    std::vector<TGameRecord> games;
    std::int64_t time = Start;
    for (std::size_t i = 0; i < count; ++i) {
        // Every 17th game, the first included, comes a day after the previous one; the others come
        // 0 to 4 minutes after. Game 5 thus starts at the same moment as game 4. Time never runs
        // backwards.
        time += i % 17 == 0 ? 86'400'000 : std::int64_t(i % 5) * 60'000;
        games.push_back(ChartGame(std::int32_t(i * 7 % 23), std::int32_t(i * 7919 % 4000), time));
    }
    return games;
}

// With more games than columns, a column shows what its games' dots would show: their range, their mean and the
// moving average after the last of them. Checked against the dots of the same games on a wide enough plot.
TEST(HistoryChartTest, AColumnShowsTheRangeMeanAndAverageOfItsGames)
{
    const std::vector<TGameRecord> games = UnevenGames(300);
    // As many columns as games, so this picture still has a dot and an average point for each
    // game. It is the reference for the narrow ones.
    const TChartPicture wide = HistoryChart(games, {}, 300);
    // 299 is one column fewer than there are games, the largest count that still gives bars.
    for (const std::size_t columns : {1, 7, 40, 299}) {
        SCOPED_TRACE(columns);
        const TChartPicture narrow = HistoryChart(games, {}, columns);
        for (const std::string series : {"points", "rows"}) {
            SCOPED_TRACE(series);
            // The sizes are asserted before the first element is taken, since indexing an empty
            // vector would be undefined.
            ASSERT_EQ(Shapes<TChartDots>(wide, series).size(), 1u);
            const std::vector<TChartPoint>& dots = Shapes<TChartDots>(wide, series)[0]->Centres;
            const std::vector<TChartPoint>& average = Shapes<TChartPolyline>(wide, series + "-average")[0]->Points;
            ASSERT_EQ(dots.size(), games.size());
            EXPECT_TRUE(Shapes<TChartDots>(narrow, series).empty());
            ASSERT_EQ(Shapes<TChartBars>(narrow, series + "-range").size(), 1u);
            const TChartBars& range = *Shapes<TChartBars>(narrow, series + "-range")[0];
            const TChartDots& means = *Shapes<TChartDots>(narrow, series + "-mean")[0];
            const TChartPolyline& line = *Shapes<TChartPolyline>(narrow, series + "-average")[0];
            EXPECT_DOUBLE_EQ(range.Width * double(columns), ChartPlotRight - ChartPlotLeft);
            ASSERT_EQ(means.Centres.size(), range.Bars.size());
            ASSERT_EQ(line.Points.size(), range.Bars.size());

            // Counts the games found under the bars; within this loop it hides the vector of the
            // same name.
            std::size_t games = 0;
            for (std::size_t b = 0; b < range.Bars.size(); ++b) {
                const TChartBar& bar = range.Bars[b];
                // Y grows downwards, so the top of a bar is the smallest Y of its dots and the
                // bottom the largest. The start values are replaced by the first dot found.
                double top = std::numeric_limits<double>::max();
                double bottom = std::numeric_limits<double>::lowest();
                double sum = 0;
                std::size_t count = 0;
                std::size_t last = 0;
                // The interval is half open: a dot on the border of two columns belongs to the
                // right one only. Dots and average points share the index of their game, so the
                // last match also picks the average after the column's last game.
                for (std::size_t i = 0; i < dots.size(); ++i)
                    if (dots[i].X >= bar.Left && dots[i].X < bar.Left + range.Width) {
                        top = std::min(top, dots[i].Y);
                        bottom = std::max(bottom, dots[i].Y);
                        sum += dots[i].Y;
                        ++count;
                        last = i;
                    }
                // A column without games has no bar, mean or line point. This also guards the
                // division by count below.
                ASSERT_GT(count, 0u) << "a bar without games at " << bar.Left;
                games += count;
                EXPECT_NEAR(bar.Top, top, 1e-9);
                EXPECT_NEAR(bar.Bottom, bottom, 1e-9);
                // The mean of the dots' heights is the height of the mean value only because the
                // value axis is linear; on another scale this check would not hold.
                EXPECT_NEAR(means.Centres[b].Y, sum / double(count), 1e-9);
                EXPECT_DOUBLE_EQ(means.Centres[b].X, bar.Left + range.Width / 2);
                EXPECT_NEAR(line.Points[b].Y, average[last].Y, 1e-9);
                EXPECT_DOUBLE_EQ(line.Points[b].X, means.Centres[b].X);
            }
            // The sum would fall short of 300 if a game lay between bars and exceed it if bars
            // overlapped.
            EXPECT_EQ(games, dots.size()) << "every game in one column";
        }
    }
}

TEST(HistoryChartTest, GamesAreDotsWhileThereAreNoMoreThanColumns)
{
    // 851 games appear with 850 and with 1700 columns: the choice depends on comparing the two
    // numbers, and equal numbers still give dots.
    const struct {
        std::size_t Games;
        std::size_t Columns;
        bool Dots;
    } cases[] = {{1, 1, true}, {2, 1, false}, {850, 850, true}, {851, 850, false}, {851, 1700, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Games << " games, " << c.Columns << " columns");
        const TChartPicture picture = HistoryChart(ManyGames(c.Games), {}, c.Columns);
        // Range and mean replace the dots together, while the average line is drawn either way.
        for (const std::string series : {"points", "rows"}) {
            EXPECT_EQ(Shapes<TChartDots>(picture, series).size(), c.Dots ? 1u : 0u);
            EXPECT_EQ(Shapes<TChartBars>(picture, series + "-range").size(), c.Dots ? 0u : 1u);
            EXPECT_EQ(Shapes<TChartDots>(picture, series + "-mean").size(), c.Dots ? 0u : 1u);
            EXPECT_EQ(Shapes<TChartPolyline>(picture, series + "-average").size(), 1u);
        }
    }
}

// The window shows local time: the chart it gets is the chart of the same games played at the shown times, its
// ticks at the shown midnights and hours.
TEST(HistoryChartTest, TheShownTimeMovesTheWholeChart)
{
    constexpr std::int64_t Hours3 = 3 * 3'600'000;
    TChartTexts moscow;
    moscow.ShownTime = [](std::int64_t utcMs) { return utcMs + Hours3; };
    // The steps spread 30 games over 29 minutes, 29 hours and 261 days, so both labels with a time
    // of day and labels with a date are covered.
    for (const std::int64_t step : {std::int64_t(60'000), std::int64_t(3'600'000), std::int64_t(86'400'000) * 9}) {
        SCOPED_TRACE(step);
        std::vector<TGameRecord> games = ManyGames(30);
        std::vector<TGameRecord> shifted;
        for (std::size_t i = 0; i < games.size(); ++i) {
            games[i].StartUtcMs = Start + std::int64_t(i) * step;
            shifted.push_back(games[i]);
            shifted.back().StartUtcMs += Hours3;
        }
        EXPECT_EQ(ChartSvg(HistoryChart(games, moscow)), ChartSvg(HistoryChart(shifted)));
        // Without this, the equality above would also pass for a chart on which the time of the
        // games left no trace.
        EXPECT_NE(ChartSvg(HistoryChart(games, moscow)), ChartSvg(HistoryChart(games)));
    }
}

// The window writes the chart in its own language: nothing on it may come from elsewhere than its texts.
TEST(HistoryChartTest, EveryTextComesFromTheTexts)
{
    // The functions mark their results with n, t, d or h, so a label on the chart shows which of
    // them made it.
    TChartTexts english;
    english.Title = "Points and rows";
    english.NoGames = "No games yet";
    english.PointsHeading = "Points";
    english.RowsHeading = "Rows";
    english.PointsLegend = "game points";
    english.RowsLegend = "game rows";
    english.AverageLegend = "mean of 10";
    english.TimeAxis = "Start (local time)";
    english.Number = [](std::int64_t value) { return "n" + std::to_string(value); };
    english.Span = [](std::size_t games, const std::string& first, const std::string& last) {
        return std::to_string(games) + " games from " + first + " to " + last;
    };
    english.DateTime = [](std::int64_t ms) { return "t" + std::to_string(ms); };
    english.Date = [](std::int64_t ms) { return "d" + std::to_string(ms); };
    english.DayTime = [](std::int64_t ms) { return "h" + std::to_string(ms); };
    // A Russian word left in the chart has bytes of 0x80 and above. Where char is signed those are
    // negative, and without the cast they would count as ASCII.
    const auto isAscii = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };

    // An empty history gives the title and the notice alone: no headings, legends or axis labels.
    EXPECT_EQ(Texts(HistoryChart({}, english)), (std::vector<std::string>{"Points and rows", "No games yet"}));
    // Games a minute apart need ticks from DayTime, games nine days apart ticks from Date. The
    // most points, 2'000'000, is round itself and so must be a tick made by Number.
    for (const std::int64_t step : {std::int64_t(60'000), std::int64_t(86'400'000) * 9}) {
        std::vector<TGameRecord> games = {ChartGame(1, 2'000'000, Start), ChartGame(2, 5, Start + step)};
        const std::vector<std::string> texts = Texts(HistoryChart(games, english));
        for (const std::string& text : texts)
            EXPECT_TRUE(isAscii(text)) << text;
        const std::string span = "2 games from t" + std::to_string(Start) + " to t" + std::to_string(Start + step);
        EXPECT_NE(std::find(texts.begin(), texts.end(), span), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "n2000000"), texts.end());
        // No other text here begins with h or d, so the first letter proves which function
        // labelled the time axis.
        EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                      [&](const std::string& t) { return t[0] == (step < 86'400'000 ? 'h' : 'd'); }),
            texts.end());
    }
}

// Beyond a dot for every game, the SVG would grow with the history until no viewer could open it.
TEST(HistoryChartTest, TheSvgStaysSmallHoweverLongTheHistory)
{
    TScratchDirectory directory;
    std::map<std::size_t, std::size_t> sizes;
    // 850 and 851 lie on the two sides of the default number of columns: the last history drawn
    // with a dot per game and the first drawn in columns.
    for (const std::size_t games : {10, 850, 851, 100'000, 1'000'000}) {
        SCOPED_TRACE(games);
        const std::string svg = HistoryChartSvg(ManyGames(games), ChartInRussian);
        EXPECT_LT(svg.size(), 1'000'000u);
        sizes[games] = svg.size();
        if (games == 100'000) {
            const auto file = directory.Path() / "chart.svg";
            std::ofstream(file) << svg;
            EXPECT_EQ(Xmllint("--noout", file), "");
            // A dot in each column with games: those within the margins beside the first and the last game.
            for (const auto& [shape, least, most] :
                {std::tuple<const char*, int, int>{"circle' and @class='points", 0, 0},
                    {"path' and @class='points-range", 1, 1}, {"path' and @class='rows-range", 1, 1},
                    {"circle' and @class='rows-mean", 700, 850}, {"polyline' and @class='rows-average", 1, 1}}) {
                // Each shape leaves its last quote open, and the text added here closes it: the
                // first one becomes [local-name()='circle' and @class='points']. The bars of a
                // series share one path, so its count is 1 however many columns have games.
                const std::string count =
                    Xmllint(std::string("--xpath \"count(//*[local-name()='") + shape + "'])\"", file);
                EXPECT_GE(std::atoi(count.c_str()), least) << shape;
                EXPECT_LE(std::atoi(count.c_str()), most) << shape;
            }
        }
    }
    // Ten times the games, the same few shapes.
    EXPECT_LT(std::abs(double(sizes[1'000'000]) - double(sizes[100'000])), 0.05 * double(sizes[100'000]));
}

// Each shape of the picture as its own SVG element, with what it says and no more.
TEST(HistoryChartTest, TheSvgHoldsEveryShapeOfThePicture)
{
    TChartPicture picture;
    picture.Width = 200;
    picture.Height = 100;
    // One item of each kind, built by hand so that the expected attributes follow from these
    // numbers alone. The second bar has equal top and bottom, as a column with a single game
    // would, and must still be written.
    picture.Items = {
        TChartLine{{1, 2}, {3, 4}, {255, 0, 0}, 2, 0.5, "axis"},
        TChartText{{10, 20}, "a < b & \"c\"", TChartAnchor::End, 11, true, {0, 0, 255}, 1, "label"},
        TChartDots{{{5, 6}, {7, 8}, {9, 10}}, 1.5, {0, 128, 0}, 0.25, "points"},
        TChartBars{{{20, 30, 40}, {21, 35, 35}}, 1, {0, 0, 0}, 0.35, "points-range"},
        TChartPolyline{{{0, 0}, {50, 50}, {100, 0}}, {197, 48, 48}, 2, 1, "points-average"},
    };
    TScratchDirectory directory;
    const auto file = directory.Path() / "shapes.svg";
    std::ofstream(file) << ChartSvg(picture);
    ASSERT_EQ(Xmllint("--noout", file), "");
    // The bar {20, 30, 40} of width 1 becomes M20.0,30.0h1.0V40.0h-1.0z: right, down, left and
    // closed. XPath counts from 1, so [3] is the last dot, at height 10. The dots' opacity is read
    // from their parent, which holds it once for all three.
    const std::pair<const char*, const char*> cases[] = {
        {"string(/*/@viewBox)", "0 0 200.0 100.0"},
        {"string(//*[@class='axis']/@stroke)", "#ff0000"},
        {"string(//*[@class='axis']/@stroke-opacity)", "0.5"},
        {"string(//*[@class='label'])", "a < b & \"c\""},
        {"string(//*[@class='label']/@text-anchor)", "end"},
        {"string(//*[@class='label']/@font-weight)", "bold"},
        {"string(//*[@class='label']/@fill)", "#0000ff"},
        {"count(//*[@class='points'])", "3"},
        {"string(//*[@class='points'][3]/@cy)", "10.0"},
        {"string(//*[@class='points']/../@fill-opacity)", "0.25"},
        {"string(//*[@class='points-range']/@d)", "M20.0,30.0h1.0V40.0h-1.0zM21.0,35.0h1.0V35.0h-1.0z"},
        {"string(//*[@class='points-average']/@points)", "0.0,0.0 50.0,50.0 100.0,0.0"},
    };
    for (const auto& [xpath, expected] : cases)
        EXPECT_EQ(Xmllint(std::string("--xpath \"") + xpath + "\"", file), std::string(expected) + '\n') << xpath;
}

TEST(HistoryChartTest, XmlTextEscapesMarkupAndDropsWhatXmlCannotHold)
{
    EXPECT_EQ(XmlText("a<b>&\"c\"'d'"), "a&lt;b&gt;&amp;&quot;c&quot;&apos;d&apos;");
    // The length is given because the zero byte would otherwise end the string; it is 8, as the
    // last letter takes two bytes. The two forbidden characters each turn into U+FFFD, while the
    // tab, which XML permits, stays.
    EXPECT_EQ(XmlText(std::string("x\x01y\0z\tВ", 8)), "x\uFFFDy\uFFFDz\tВ");
}

TEST(HistoryChartTest, ValueTicksAreRoundAndReachTheMost)
{
    // The 5 limits the steps, not the ticks: 10 gives five steps of 2 and so six ticks. The last
    // tick is never below the most, as 8 is for 7, and a most of 0 still gets a tick at 1, so the
    // axis has a height.
    const std::pair<std::int64_t, std::vector<std::int64_t>> cases[] = {
        {0, {0, 1}},
        {7, {0, 2, 4, 6, 8}},
        {10, {0, 2, 4, 6, 8, 10}},
        {1234, {0, 500, 1000, 1500}},
        {2'000'000'000, {0, 500'000'000, 1'000'000'000, 1'500'000'000, 2'000'000'000}},
    };
    for (const auto& [most, ticks] : cases)
        EXPECT_EQ(ValueTicks(most, 5), ticks) << most;
}

TEST(HistoryChartTest, TimeTicksFallOnRoundTimesWithinTheSpan)
{
    constexpr std::int64_t Day = 86'400'000;
    // The extra 123 milliseconds keep the start off every round time, so the first tick must come
    // after it.
    const std::int64_t start = 1'765'000'000'123;
    const std::pair<std::int64_t, bool> spans[] = {
        {7 * 60'000, true}, {5 * 3'600'000, true}, {3 * Day, true}, {40 * Day, false}, {3000 * Day, false}};
    for (const auto& [span, withTimeOfDay] : spans) {
        SCOPED_TRACE(span);
        const TTimeTicks ticks = TimeTicks(start, start + span, 7);
        EXPECT_EQ(ticks.WithTimeOfDay, withTimeOfDay);
        ASSERT_GE(ticks.Times.size(), 2u);
        EXPECT_LE(ticks.Times.size(), 7u);
        // Needs the two ticks asserted above. All later gaps are compared with this first one.
        const std::int64_t step = ticks.Times[1] - ticks.Times[0];
        for (std::size_t i = 0; i < ticks.Times.size(); ++i) {
            EXPECT_GE(ticks.Times[i], start);
            EXPECT_LE(ticks.Times[i], start + span);
            // Ticks with a time of day fall on whole minutes; ticks with a date alone must fall on
            // a UTC midnight, or the date would stand beside the wrong place.
            EXPECT_EQ(ticks.Times[i] % (withTimeOfDay ? 60'000 : Day), 0);
            if (i > 0) {
                EXPECT_EQ(ticks.Times[i] - ticks.Times[i - 1], step);
            }
        }
    }
}

} // namespace
