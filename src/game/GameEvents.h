#pragma once

#include "game/Glass.h"
#include "game/Move.h"

#include <cstdint>
#include <optional>

namespace brusvel {

// What reaches the rules during a game: a move, under the move's own number; a tick of the game timer; the game
// timer gone off (the pause box, a menu window) and on again.
enum class TGameEventKind : std::uint8_t { Tick = MoveCount, PauseBegin, PauseEnd };

constexpr TGameEventKind EventOf(TMove move)
{
    return TGameEventKind(move);
}

constexpr std::optional<TMove> MoveOf(TGameEventKind kind)
{
    return std::uint8_t(kind) < MoveCount ? std::optional(TMove(kind)) : std::nullopt;
}

constexpr bool IsMove(TGameEventKind kind)
{
    return MoveOf(kind).has_value();
}

// What the rules made of a game so far, counted the same way while it is played and while it is replayed.
struct TGameTally {
    std::int32_t Figures = 0;
    std::int32_t KeyPresses = 0;
};

// Carries out one event on the glass as the game does: a tick is one game step, a move its MakeMove. Pause events
// change nothing. Returns whether the rules accepted the event, as the record stores it.
bool PlayEvent(TGlass& glass, TGameEventKind kind, TGameTally& tally);

} // namespace brusvel
