#pragma once

#include "game/Glass.h"

#include <cstdint>

namespace brusvel {

// The five moves that a player makes with the falling figure. An enumeration that holds the moves beside other
// things (what a key does, what reaches the rules in a game) gives them these same numbers first, so that a move
// passes between them without a table, and no second list of the moves can fall out of step with this one.
enum class TMove : std::uint8_t { Left, Right, Turn, Down, Drop };
inline constexpr std::uint8_t MoveCount = 5;

// The move by the rules' MoveFigure: a shift, a turn, a step down, or a drop, which steps down as far as the figure
// goes. Returns whether the figure moved.
bool MakeMove(TGlass& glass, TMove move);

} // namespace brusvel
