#pragma once

#include "game/GameEvents.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brusvel {

// What reached the rules during a game, and when.
struct TGameEvent {
    // Since Start, pauses included.
    std::uint32_t TimeMs = 0;
    TGameEventKind Kind = TGameEventKind::Tick;
    // For a move: whether the rules carried it out (a drop that moved at least one row). True for the others.
    bool Accepted = true;

    bool operator==(const TGameEvent&) const = default;
};

// How a game ended: by the rules, by Start pressed during it, by closing the main window during it, or by its
// program going without ending it (a crash, a kill, a power cut), found at a later start.
enum class TGameEnd { GameOver, Restarted, Closed, Interrupted };

// One finished game as the history keeps it.
struct TGameRecord {
    // Start, in milliseconds since 1970-01-01 00:00 UTC.
    std::int64_t StartUtcMs = 0;
    // The random source's seed at Start: with the events, it gives the whole game again.
    std::uint64_t Seed = 0;
    TGameEnd End = TGameEnd::GameOver;
    // Figures that came to rest, rows removed, points.
    std::int32_t Figures = 0;
    std::int32_t Rows = 0;
    std::int32_t Points = 0;
    // From Start to the end, and the part of it that the game stood paused.
    std::uint32_t DurationMs = 0;
    std::uint32_t PausedMs = 0;
    // Game keys pressed: moves, refused ones included.
    std::int32_t KeyPresses = 0;
    // The name entered for the tables, in code page 1251 as the results file holds it.
    std::optional<std::string> Name;
    // The events in order; none once the history has dropped the replay of an old game.
    std::optional<std::vector<TGameEvent>> Replay;

    bool operator==(const TGameRecord&) const = default;
};

// A game's start and seed tell it from every other game, and order games as they were started. A game continued
// later keeps both.
struct TGameKey {
    std::int64_t StartUtcMs = 0;
    std::uint64_t Seed = 0;

    auto operator<=>(const TGameKey&) const = default;
};

inline TGameKey KeyOf(const TGameRecord& game)
{
    return {game.StartUtcMs, game.Seed};
}

// A game that ended by closing the window or by an interruption, with its replay, can be played on from where it
// stood. A game without a single event holds nothing to go on with.
inline bool CanContinue(const TGameRecord& game)
{
    return (game.End == TGameEnd::Closed || game.End == TGameEnd::Interrupted) && game.Replay && !game.Replay->empty();
}

} // namespace brusvel
