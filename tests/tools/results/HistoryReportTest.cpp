// What the history commands compute from games, apart from files: the statistics, the chart and the verdicts.

#include "ResultsToolFixture.h"

#include "platform/Cp1251.h"
#include "tools/results/HistoryChart.h"
#include "tools/results/HistoryStats.h"
#include "tools/results/Verification.h"
#include "tools/sim/SimGame.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// By default a game lasts one minute without a pause, so its number of figures is also its figures
// per minute.
TGameRecord Game(std::int32_t rows, std::int32_t points, std::int32_t figures = 10, std::uint32_t durationMs = 60000,
                 std::uint32_t pausedMs = 0, std::int64_t startUtcMs = 1'765'000'000'000)
{
    TGameRecord game;
    game.StartUtcMs = startUtcMs;
    game.Rows = rows;
    game.Points = points;
    game.Figures = figures;
    game.DurationMs = durationMs;
    game.PausedMs = pausedMs;
    return game;
}

TEST(HistoryStatsTest, WithoutGamesThereIsNothingToRank)
{
    const THistoryStats stats = HistoryStats({});
    EXPECT_EQ(stats.Games, 0u);
    // The bests and means are optional: without games they are absent, not zero.
    EXPECT_FALSE(stats.BestRows || stats.BestPoints || stats.BestFigures || stats.Last10 || stats.TempoNow);
}

TEST(HistoryStatsTest, OneGameIsItsOwnBestMeanAndTempo)
{
    const THistoryStats stats = HistoryStats({Game(4, 300, 20, 150000, 30000)});
    EXPECT_EQ(stats.PlayedMs, 120000u);
    EXPECT_EQ(stats.PausedMs, 30000u);
    // The bests are indexes into the list of games, so 0 means the first game and not zero rows.
    EXPECT_EQ(stats.BestRows, 0u);
    EXPECT_EQ(stats.All.Rows, 4);
    EXPECT_EQ(stats.All.Points, 300);
    // The mean of the last ten appears from the eleventh game on; up to ten games it would repeat
    // the mean of all.
    EXPECT_FALSE(stats.Last10);
    EXPECT_EQ(stats.TempoGames, 1u);
    // 20 figures in the two minutes played, the pause left out.
    EXPECT_EQ(stats.TempoThen, 10.0);
    EXPECT_EQ(stats.TempoNow, 10.0);
}

// Games 1..n with i rows, 10 i points and, for the tempo, i figures a minute.
std::vector<TGameRecord> RisingGames(int n)
{
    std::vector<TGameRecord> games;
    for (int i = 1; i <= n; ++i)
        games.push_back(Game(i, 10 * i, i));
    return games;
}

TEST(HistoryStatsTest, MeansOfTheLastGamesStandBesideTheMeanOfAll)
{
    struct TCase {
        int Games;
        std::optional<double> Last10Rows;
        std::optional<double> Last100Points;
        double AllRows;
    };
    // With 11 games the last ten have 2 to 11 rows, 6.5 on average. With 150 the last ten are
    // games 141 to 150, mean 145.5, and the last hundred are games 51 to 150, whose mean 100.5
    // gives 1005 points. These values are exact in binary, so they can be compared with ==.
    const TCase cases[] = {
        {10, std::nullopt, std::nullopt, 5.5},
        {11, 6.5, std::nullopt, 6},
        {150, 145.5, 1005, 75.5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Games);
        const THistoryStats stats = HistoryStats(RisingGames(c.Games));
        EXPECT_EQ(stats.All.Rows, c.AllRows);
        EXPECT_EQ(stats.Last10 ? std::optional(stats.Last10->Rows) : std::nullopt, c.Last10Rows);
        EXPECT_EQ(stats.Last100 ? std::optional(stats.Last100->Points) : std::nullopt, c.Last100Points);
        EXPECT_EQ(stats.BestPoints, std::size_t(c.Games - 1));
        // Then: games 1 to 10, 55 figures in 10 minutes; now: the last 10.
        EXPECT_EQ(stats.TempoThen, 5.5);
        // The last ten of n games have n-9 to n figures a minute, n-4.5 on average. For n = 10
        // they are the same games as the first ten, and both tempos are 5.5.
        EXPECT_EQ(stats.TempoNow, c.Games - 4.5);
    }
}

TEST(HistoryStatsTest, RatesWeighGamesByTheirTimeAndSayNoneWithoutIt)
{
    // 10 figures in one minute and 10 in three: 5 a minute, not the 6.67 of the two rates' mean.
    const std::vector<TGameRecord> games = {Game(0, 0, 10, 60000), Game(0, 0, 10, 180000)};
    EXPECT_EQ(FiguresPerMinute(games.data(), games.data() + 2), 5.0);
    // A game paused for all of its time, or for more than it lasted as a damaged line might say, was not played.
    EXPECT_EQ(FiguresPerMinute(Game(0, 0, 3, 5000, 5000)), std::nullopt);
    // The times are unsigned, so a plain 5000 - 9000 would wrap to a huge number; the result must
    // stop at 0.
    EXPECT_EQ(PlayedMs(Game(0, 0, 3, 5000, 9000)), 0u);
    TGameRecord keys = Game(0, 0, 4);
    keys.KeyPresses = 10;
    EXPECT_EQ(KeysPerFigure(keys), 2.5);
    keys.Figures = 0;
    EXPECT_EQ(KeysPerFigure(keys), std::nullopt);
}

TEST(HistoryStatsTest, BestsAreTheEarliestOfEqualGames)
{
    // Rows tie at 7 between games 1 and 2, points at 50 between 0 and 1, figures at 9 between 0
    // and 2; the lower index wins each time.
    const THistoryStats stats = HistoryStats({Game(3, 50, 9), Game(7, 50, 2), Game(7, 10, 9)});
    EXPECT_EQ(stats.BestRows, 1u);
    EXPECT_EQ(stats.BestPoints, 0u);
    EXPECT_EQ(stats.BestFigures, 0u);
}

TEST(HistoryStatsTest, MovingAverageTakesWhatThereIsAtTheStart)
{
    EXPECT_EQ(MovingAverage({}, 3), std::vector<double>{});
    // The window grows until it holds three values: 3, then (3+6)/2, then (3+6+9)/3. After that
    // the oldest value drops out, as in (6+9+0)/3 = 5.
    EXPECT_EQ(MovingAverage({3, 6, 9, 0, 30}, 3), (std::vector<double>{3, 4.5, 6, 5, 13}));
}

// Runs xmllint on a file and returns what it printed, or its failure.
std::string Xmllint(const std::string& args, const std::filesystem::path& file)
{
    // The shell runs the command, hence the quotes round the path. Error text joins the output, so
    // an empty result means that xmllint had nothing to say.
    const std::string command = "xmllint " + args + " '" + file.string() + "' 2>&1";
    // Closes the pipe if the function is left early.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        return "popen failed";
    std::string output;
    std::array<char, 4096> buffer;
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), read);
    // release() gives the pipe up, so that pclose is called once, here, where its status is
    // needed.
    const int status = ::pclose(pipe.release());
    return status == 0 ? output : "xmllint failed (" + std::to_string(status) + "): " + output;
}

TEST(HistoryChartTest, IsValidXmlWithOneCircleOfEachSeriesPerGame)
{
    TScratchDirectory directory;
    const std::int64_t start = 1'765'000'000'000;
    struct TCase {
        const char* Name;
        std::vector<TGameRecord> Games;
    };
    // Both games of "same moment" have the default start, which leaves the time axis no length;
    // "seconds apart" gives it just three seconds.
    std::vector<TCase> cases = {{"none", {}},
                                {"one", {Game(2, 40)}},
                                {"same moment", {Game(1, 5), Game(9, 90)}},
                                {"seconds apart", {Game(1, 5, 1, 1, 0, start), Game(0, 2, 1, 1, 0, start + 3000)}}};
    TCase years{"years", {}};
    // 40 games 29 days apart span a little over three years.
    for (int i = 0; i < 40; ++i)
        years.Games.push_back(Game(i % 7, i * 37 % 1000, 10, 60000, 0, start + std::int64_t(i) * 29 * 86'400'000));
    cases.push_back(years);
    TCase hours{"hours, one with huge points", {}};
    // One game of 2,000,000,000 points among games with at most 11 stretches the points axis, and
    // the others must still get their circles.
    for (int i = 0; i < 12; ++i)
        hours.Games.push_back(Game(i, i == 5 ? 2'000'000'000 : i, 10, 60000, 0, start + std::int64_t(i) * 600'000));
    cases.push_back(hours);

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto file = directory.Path() / "chart.svg";
        // Each case overwrites the same file; the temporary stream is closed before xmllint reads
        // it.
        std::ofstream(file) << HistoryChartSvg(c.Games);
        EXPECT_EQ(Xmllint("--noout", file), "");
        // local-name() finds the elements whatever their XML namespace, which a bare `circle` in
        // XPath would not.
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
    // The length is given because the text holds a NUL: six one-byte characters and the two bytes
    // of «В» make 8. The tab is allowed in XML and stays, while the two control bytes each become
    // U+FFFD.
    EXPECT_EQ(XmlText(std::string("x\x01y\0z\tВ", 8)), "x\uFFFDy\uFFFDz\tВ");
}

TEST(HistoryChartTest, ValueTicksAreRoundAndReachTheMost)
{
    // The 5 limits the steps, not the ticks: 10 gives five steps of 2 and so six ticks. The last
    // tick may pass the greatest value, as 8 does for 7, and a greatest value of 0 still gets an
    // axis from 0 to 1.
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
    // The odd 123 ms keep the start itself off any round time, so the first tick has to come after
    // it.
    const std::int64_t start = 1'765'000'000'123;
    const std::pair<std::int64_t, bool> spans[] = {
        {7 * 60'000, true}, {5 * 3'600'000, true}, {3 * Day, true}, {40 * Day, false}, {3000 * Day, false}};
    for (const auto& [span, withTimeOfDay] : spans) {
        SCOPED_TRACE(span);
        const TTimeTicks ticks = TimeTicks(start, start + span, 7);
        EXPECT_EQ(ticks.WithTimeOfDay, withTimeOfDay);
        ASSERT_GE(ticks.Times.size(), 2u);
        EXPECT_LE(ticks.Times.size(), 7u);
        // Every later gap is compared with the first, so the ticks must be evenly spaced even over
        // 3000 days.
        const std::int64_t step = ticks.Times[1] - ticks.Times[0];
        for (std::size_t i = 0; i < ticks.Times.size(); ++i) {
            EXPECT_GE(ticks.Times[i], start);
            EXPECT_LE(ticks.Times[i], start + span);
            // Without a time of day a tick must fall on midnight UTC, a whole multiple of a day
            // since 1970.
            EXPECT_EQ(ticks.Times[i] % (withTimeOfDay ? 60'000 : Day), 0);
            if (i > 0) {
                EXPECT_EQ(ticks.Times[i] - ticks.Times[i - 1], step);
            }
        }
    }
}

// Games of the simulator's player, recorded as the window records them.
TGameRecord Played(std::uint64_t seed, std::int64_t figures, const std::string& name)
{
    // Empty images will do, since the record is what counts here. They are declared before the
    // game and so outlive it.
    TImage imageGlass(0, 0);
    TImage imageNext(0, 0);
    sim::TSimGame game(imageGlass, imageNext);
    sim::TPlayOptions options;
    options.MaxFigures = figures;
    TGameRecord record = game.PlayRecorded(seed, options, 1'765'000'000'000);
    record.Name = name;
    return record;
}

TEST(VerificationTest, AnEntryIsConfirmedOnlyByAReplayThatComesOutExactly)
{
    const std::string vasya = Utf8ToCp1251("Вася");
    const TGameRecord good = Played(1, 40, vasya);
    ASSERT_GT(good.Points, 0);
    TGameRecord forged = Played(2, 40, "Petya");
    // The same events under another seed give other figures.
    forged.Seed ^= 1;
    TGameRecord unreplayed = Played(3, 30, "Anna");
    // Without a replay the game can neither confirm its entry nor contradict it, so the entry
    // counts as having no record.
    unreplayed.Replay.reset();
    const TGameRecord olga = Played(4, 30, "Olga");
    // Another game's replay that gives the same rows and points does not confirm an entry under another name.
    TGameRecord stranger = olga;
    stranger.Name = "Ivan";

    const TGameTables tables = RecordGames({{good.Rows, good.Points, vasya},
                                            {forged.Rows, forged.Points, "Petya"},
                                            {unreplayed.Rows, unreplayed.Points, "Anna"},
                                            {olga.Rows, olga.Points, "Olga"}});
    // The history is in another order than the tables, so entries must be matched by content and
    // not by position.
    const std::vector<TGameRecord> history = {forged, good, unreplayed, stranger};
    const std::vector<TVerifiedEntry> verified = VerifyTables(tables.ByRows, tables.ByBalls, history);
    // Four entries in each of the two tables.
    ASSERT_EQ(verified.size(), 8u);
    for (const TVerifiedEntry& entry : verified) {
        SCOPED_TRACE(entry.Entry.Name);
        // Place is the entry's index within its own table.
        EXPECT_EQ(entry.Entry, (entry.Table == TTableKind::ByRows ? tables.ByRows : tables.ByBalls)[entry.Place]);
        const TVerdict expected = entry.Entry.Name == vasya    ? TVerdict::Confirmed
                                  : entry.Entry.Name == "Petya" ? TVerdict::Mismatch
                                                                : TVerdict::NoRecord;
        EXPECT_EQ(entry.Verdict, expected);
    }
    // The entries by rows come first, those by points after them.
    EXPECT_EQ(verified[0].Table, TTableKind::ByRows);
    EXPECT_EQ(verified[7].Table, TTableKind::ByBalls);

    // A second game like the forged one that replays exactly confirms the entry after all.
    TGameRecord again = Played(2, 40, "Petya");
    // The forged game stands first, so the search must go on past a mismatch to find the one that
    // confirms.
    const std::vector<TGameRecord> more = {forged, again};
    const TGameTables petya = RecordGames({{again.Rows, again.Points, "Petya"}});
    EXPECT_EQ(VerifyTables(petya.ByRows, petya.ByBalls, more)[0].Verdict, TVerdict::Confirmed);
}

} // namespace
