#pragma once

#include "history/GameRecord.h"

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
    // The last this many games, when there are more games than that; fewer would be All again.
    std::optional<TMeans> Last10;
    std::optional<TMeans> Last100;
    // Figures per minute of the first and of the last games, as many as TempoGames (10, or all when fewer).
    std::size_t TempoGames = 0;
    std::optional<double> TempoThen;
    std::optional<double> TempoNow;
};

THistoryStats HistoryStats(const std::vector<TGameRecord>& games);

// The mean of each value with those before it, at most window values in all.
std::vector<double> MovingAverage(const std::vector<double>& values, std::size_t window);

} // namespace brusvel
