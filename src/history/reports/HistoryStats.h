#pragma once

#include "history/record/GameRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace brusvel {

// The time a game was played, its pauses left out.
std::uint64_t PlayedMs(const TGameRecord& game);

// Figures per minute of play over games; none when they were not played for a moment. Over several games it is
// their figures over their time, so that a short game weighs as little as it lasted.
std::optional<double> FiguresPerMinute(const TGameRecord* first, const TGameRecord* last);
std::optional<double> FiguresPerMinute(const TGameRecord& game);
// Key presses per figure that came to rest; none before the first one.
std::optional<double> KeysPerFigure(const TGameRecord& game);

// The last games whose means the statistics give beside the means of all games.
inline constexpr std::size_t FewLastGames = 10;
inline constexpr std::size_t ManyLastGames = 100;
// The games at each end of the history whose pace the statistics compare.
inline constexpr std::size_t TempoGamesMost = 10;

struct TMeans {
    std::size_t Games = 0;
    double Rows = 0;
    double Points = 0;
};

struct THistoryStats {
    std::size_t Games = 0;
    std::uint64_t PlayedMs = 0;
    std::uint64_t PausedMs = 0;
    // The first game (oldest) of those with the most rows, points or figures; none without games.
    std::optional<std::size_t> BestRows;
    std::optional<std::size_t> BestPoints;
    std::optional<std::size_t> BestFigures;
    TMeans All;
    // The last FewLastGames and ManyLastGames games, when there are more games than that; fewer would be All again.
    std::optional<TMeans> LastFew;
    std::optional<TMeans> LastMany;
    // Figures per minute of the first and of the last games, as many as TempoGames (TempoGamesMost, or all when
    // fewer).
    std::size_t TempoGames = 0;
    std::optional<double> TempoThen;
    std::optional<double> TempoNow;
};

THistoryStats HistoryStats(const std::vector<TGameRecord>& games);

// The mean of each value with those before it, at most window values in all.
std::vector<double> MovingAverage(const std::vector<double>& values, std::size_t window);

} // namespace brusvel
