// The chart of a history: valid SVG with the games, round ticks on both axes.

#include "history/HistoryChart.h"
#include "results/ResultsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

using namespace brusvel;
using namespace brusvel::test;

namespace {

constexpr std::int64_t Start = 1'765'000'000'000;

TGameRecord Game(std::int32_t rows, std::int32_t points, std::int64_t startUtcMs = Start)
{
    TGameRecord game;
    game.StartUtcMs = startUtcMs;
    game.Rows = rows;
    game.Points = points;
    return game;
}

// Runs xmllint on a file and returns what it printed, or its failure.
std::string Xmllint(const std::string& args, const std::filesystem::path& file)
{
    const std::string command = "xmllint " + args + " '" + file.string() + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        return "popen failed";
    std::string output;
    std::array<char, 4096> buffer;
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), read);
    const int status = ::pclose(pipe.release());
    return status == 0 ? output : "xmllint failed (" + std::to_string(status) + "): " + output;
}

TEST(HistoryChartTest, IsValidXmlWithOneCircleOfEachSeriesPerGame)
{
    TScratchDirectory directory;
    const std::int64_t start = Start;
    struct TCase {
        const char* Name;
        std::vector<TGameRecord> Games;
    };
    std::vector<TCase> cases = {{"none", {}},
                                {"one", {Game(2, 40)}},
                                {"same moment", {Game(1, 5), Game(9, 90)}},
                                {"seconds apart", {Game(1, 5, start), Game(0, 2, start + 3000)}}};
    TCase years{"years", {}};
    for (int i = 0; i < 40; ++i)
        years.Games.push_back(Game(i % 7, i * 37 % 1000, start + std::int64_t(i) * 29 * 86'400'000));
    cases.push_back(years);
    TCase hours{"hours, one with huge points", {}};
    for (int i = 0; i < 12; ++i)
        hours.Games.push_back(Game(i, i == 5 ? 2'000'000'000 : i, start + std::int64_t(i) * 600'000));
    cases.push_back(hours);

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto file = directory.Path() / "chart.svg";
        std::ofstream(file) << HistoryChartSvg(c.Games);
        EXPECT_EQ(Xmllint("--noout", file), "");
        for (const char* series : {"points", "rows"}) {
            const std::string count = Xmllint(
                std::string("--xpath \"count(//*[local-name()='circle'][@class='") + series + "'])\"", file);
            EXPECT_EQ(count, std::to_string(c.Games.size()) + '\n') << series;
        }
        const std::string title = Xmllint("--xpath \"string(//*[local-name()='text'][1])\"", file);
        EXPECT_EQ(title, "Брусвель: баллы и ряды по партиям\n");
    }
}

TEST(HistoryChartTest, XmlTextEscapesMarkupAndDropsWhatXmlCannotHold)
{
    EXPECT_EQ(XmlText("a<b>&\"c\"'d'"), "a&lt;b&gt;&amp;&quot;c&quot;&apos;d&apos;");
    EXPECT_EQ(XmlText(std::string("x\x01y\0z\tВ", 8)), "x\uFFFDy\uFFFDz\tВ");
}

TEST(HistoryChartTest, ValueTicksAreRoundAndReachTheMost)
{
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
    const std::int64_t start = 1'765'000'000'123;
    const std::pair<std::int64_t, bool> spans[] = {
        {7 * 60'000, true}, {5 * 3'600'000, true}, {3 * Day, true}, {40 * Day, false}, {3000 * Day, false}};
    for (const auto& [span, withTimeOfDay] : spans) {
        SCOPED_TRACE(span);
        const TTimeTicks ticks = TimeTicks(start, start + span, 7);
        EXPECT_EQ(ticks.WithTimeOfDay, withTimeOfDay);
        ASSERT_GE(ticks.Times.size(), 2u);
        EXPECT_LE(ticks.Times.size(), 7u);
        const std::int64_t step = ticks.Times[1] - ticks.Times[0];
        for (std::size_t i = 0; i < ticks.Times.size(); ++i) {
            EXPECT_GE(ticks.Times[i], start);
            EXPECT_LE(ticks.Times[i], start + span);
            EXPECT_EQ(ticks.Times[i] % (withTimeOfDay ? 60'000 : Day), 0);
            if (i > 0) {
                EXPECT_EQ(ticks.Times[i] - ticks.Times[i - 1], step);
            }
        }
    }
}

} // namespace
