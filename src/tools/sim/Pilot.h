#pragma once

#include "game/Glass.h"
#include "game/Move.h"

#include <array>
#include <cstdint>
#include <optional>

namespace brusvel::sim {

// Where a figure should go: its squares as turned for that place, and the pivot's column.
struct TPlacement {
    std::array<TPoint, 3> Squares{};
    std::int32_t Column = 0;
};

// Brings the falling figure towards a placement, one move at a time, as a person presses keys: turn until the
// squares match, shift to the column, then step down until the figure rests. A refused turn or shift is followed
// by a step down, since a figure that enters with a square above the top row, or hangs beside a ledge, may turn or
// pass one row lower; where it cannot, it simply ends up elsewhere.
class TPilot {
public:
    void Aim(const TPlacement& target);
    // Makes one move and returns true, or returns false without a move once the figure rests.
    bool Move(TGlass& glass);
    // The same in its two halves, the key and what came of it: the next move, none once the figure rests; then
    // whether the glass carried it out.
    std::optional<TMove> NextMove(const TGlass& glass);
    void Moved(bool accepted);

private:
    TPlacement FTarget;
    bool FDownNext = false;
    bool FDone = true;
    bool FLastDown = false;
};

} // namespace brusvel::sim
