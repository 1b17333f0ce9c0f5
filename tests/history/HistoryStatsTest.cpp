// The statistics of a history: bests, means of the last games, tempo and the moving average.

#include "history/reports/HistoryStats.h"

#include <gtest/gtest.h>

using namespace brusvel;

namespace {

TGameRecord StatsGame(std::int32_t rows, std::int32_t points, std::int32_t figures = 10,
    std::uint32_t durationMs = 60000, std::uint32_t pausedMs = 0, std::int64_t startUtcMs = 1'765'000'000'000)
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
    EXPECT_FALSE(stats.BestRows || stats.BestPoints || stats.BestFigures || stats.LastFew || stats.TempoNow);
}

TEST(HistoryStatsTest, OneGameIsItsOwnBestMeanAndTempo)
{
    const THistoryStats stats = HistoryStats({StatsGame(4, 300, 20, 150000, 30000)});
    EXPECT_EQ(stats.PlayedMs, 120000u);
    EXPECT_EQ(stats.PausedMs, 30000u);
    EXPECT_EQ(stats.BestRows, 0u);
    EXPECT_EQ(stats.All.Rows, 4);
    EXPECT_EQ(stats.All.Points, 300);
    EXPECT_FALSE(stats.LastFew);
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
        games.push_back(StatsGame(i, 10 * i, i));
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
    const TCase cases[] = {
        {10, std::nullopt, std::nullopt, 5.5},
        {11, 6.5, std::nullopt, 6},
        {150, 145.5, 1005, 75.5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Games);
        const THistoryStats stats = HistoryStats(RisingGames(c.Games));
        EXPECT_EQ(stats.All.Rows, c.AllRows);
        EXPECT_EQ(stats.LastFew ? std::optional(stats.LastFew->Rows) : std::nullopt, c.Last10Rows);
        EXPECT_EQ(stats.LastMany ? std::optional(stats.LastMany->Points) : std::nullopt, c.Last100Points);
        EXPECT_EQ(stats.BestPoints, std::size_t(c.Games - 1));
        // Then: games 1 to 10, 55 figures in 10 minutes; now: the last 10.
        EXPECT_EQ(stats.TempoThen, 5.5);
        EXPECT_EQ(stats.TempoNow, c.Games - 4.5);
    }
}

TEST(HistoryStatsTest, RatesWeighGamesByTheirTimeAndSayNoneWithoutIt)
{
    // 10 figures in one minute and 10 in three: 5 a minute, not the 6.67 of the two rates' mean.
    const std::vector<TGameRecord> games = {StatsGame(0, 0, 10, 60000), StatsGame(0, 0, 10, 180000)};
    EXPECT_EQ(FiguresPerMinute(games.data(), games.data() + 2), 5.0);
    // A game paused for all of its time, or for more than it lasted as a damaged line might say, was not played.
    EXPECT_EQ(FiguresPerMinute(StatsGame(0, 0, 3, 5000, 5000)), std::nullopt);
    EXPECT_EQ(PlayedMs(StatsGame(0, 0, 3, 5000, 9000)), 0u);
    TGameRecord keys = StatsGame(0, 0, 4);
    keys.KeyPresses = 10;
    EXPECT_EQ(KeysPerFigure(keys), 2.5);
    keys.Figures = 0;
    EXPECT_EQ(KeysPerFigure(keys), std::nullopt);
}

TEST(HistoryStatsTest, BestsAreTheEarliestOfEqualGames)
{
    const THistoryStats stats = HistoryStats({StatsGame(3, 50, 9), StatsGame(7, 50, 2), StatsGame(7, 10, 9)});
    EXPECT_EQ(stats.BestRows, 1u);
    EXPECT_EQ(stats.BestPoints, 0u);
    EXPECT_EQ(stats.BestFigures, 0u);
}

TEST(HistoryStatsTest, MovingAverageTakesWhatThereIsAtTheStart)
{
    EXPECT_EQ(MovingAverage({}, 3), std::vector<double>{});
    EXPECT_EQ(MovingAverage({3, 6, 9, 0, 30}, 3), (std::vector<double>{3, 4.5, 6, 5, 13}));
}

} // namespace
