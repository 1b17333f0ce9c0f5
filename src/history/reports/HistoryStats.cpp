/*
 * Computes figures for the statistics from a list of finished games. HistoryStats fills the
 * totals, bests, means and tempos in one call, using the helpers above it. The order of the games
 * matters: means of the last games and the present tempo are taken from the list's end, the early
 * tempo from its beginning. Rates that would divide by zero come back empty.
 */
#include "history/reports/HistoryStats.h"

#include <algorithm>

namespace brusvel {

namespace {

// Averages the last count games. The count must be from 1 to games.size(): zero would divide by
// zero, and a larger one would wrap the start index.
TMeans MeansOf(const std::vector<TGameRecord>& games, std::size_t count)
{
    TMeans means;
    means.Games = count;
    double rows = 0;
    double points = 0;
    for (std::size_t i = games.size() - count; i < games.size(); ++i) {
        rows += games[i].Rows;
        points += games[i].Points;
    }
    means.Rows = rows / double(count);
    means.Points = points / double(count);
    return means;
}

std::optional<TMeans> LastMeans(const std::vector<TGameRecord>& games, std::size_t window)
{
    // With exactly window games the result would only repeat the mean of all games, so more are
    // required.
    if (games.size() <= window)
        return std::nullopt;
    return MeansOf(games, window);
}

// The earliest game with the most of what value gives.
template <typename TValue>
std::size_t Best(const std::vector<TGameRecord>& games, TValue value)
{
    // Needs at least one game. The strict comparison below leaves a tie with the earlier game.
    std::size_t best = 0;
    for (std::size_t i = 1; i < games.size(); ++i)
        if (value(games[i]) > value(games[best]))
            best = i;
    return best;
}

} // namespace

std::uint64_t PlayedMs(const TGameRecord& game)
{
    // The pause is capped at the duration, so a record with more pause than play gives 0 and does
    // not wrap.
    return game.DurationMs - std::min(game.PausedMs, game.DurationMs);
}

std::optional<double> FiguresPerMinute(const TGameRecord* first, const TGameRecord* last)
{
    std::uint64_t played = 0;
    double figures = 0;
    for (const TGameRecord* game = first; game != last; ++game) {
        played += PlayedMs(*game);
        figures += game->Figures;
    }
    if (played == 0)
        return std::nullopt;
    // Dividing the sums weighs each game by its length, unlike a mean of the games' own rates. 30
    // figures in 90000 ms give 20 a minute.
    return figures * 60000.0 / double(played);
}

std::optional<double> FiguresPerMinute(const TGameRecord& game)
{
    // Treats the single game as a range of one.
    return FiguresPerMinute(&game, &game + 1);
}

std::optional<double> KeysPerFigure(const TGameRecord& game)
{
    if (game.Figures <= 0)
        return std::nullopt;
    return double(game.KeyPresses) / double(game.Figures);
}

THistoryStats HistoryStats(const std::vector<TGameRecord>& games)
{
    THistoryStats stats;
    stats.Games = games.size();
    // Best and MeansOf below both need at least one game.
    if (games.empty())
        return stats;
    for (const TGameRecord& game : games) {
        stats.PlayedMs += PlayedMs(game);
        // Capped as in PlayedMs, so played and paused time add up to the durations.
        stats.PausedMs += std::min(game.PausedMs, game.DurationMs);
    }
    stats.BestRows = Best(games, [](const TGameRecord& g) { return g.Rows; });
    stats.BestPoints = Best(games, [](const TGameRecord& g) { return g.Points; });
    stats.BestFigures = Best(games, [](const TGameRecord& g) { return g.Figures; });
    stats.All = MeansOf(games, games.size());
    stats.LastFew = LastMeans(games, FewLastGames);
    stats.LastMany = LastMeans(games, ManyLastGames);
    // With no more than TempoGamesMost games, both tempos cover the whole list and come out equal;
    // with fewer than twice as many, their ranges overlap.
    stats.TempoGames = std::min(games.size(), TempoGamesMost);
    const TGameRecord* begin = games.data();
    const TGameRecord* end = begin + games.size();
    stats.TempoThen = FiguresPerMinute(begin, begin + stats.TempoGames);
    stats.TempoNow = FiguresPerMinute(end - stats.TempoGames, end);
    return stats;
}

std::vector<double> MovingAverage(const std::vector<double>& values, std::size_t window)
{
    std::vector<double> means;
    means.reserve(values.size());
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += values[i];
        // Drops the value that has just left the window. A window of 2 over 4, 6, 8 gives 4, 5, 7.
        if (i >= window)
            sum -= values[i - window];
        // The first means divide by the values seen so far. The window must be at least 1, or this
        // divides by zero.
        means.push_back(sum / double(std::min(i + 1, window)));
    }
    return means;
}

} // namespace brusvel
