#pragma once

#include "game/Figure.h"
#include "game/Grid.h"

#include <array>
#include <cstdint>

namespace brusvel::sim {

// The settled squares of each column as a bit set, bit 0 for row 1: what the player needs of a glass, in a form
// that is quick to copy and to count.
using TColumnMasks = std::array<std::uint32_t, GlassColumns>;

TColumnMasks ColumnsOf(const TGrid& grid);

// A figure come to rest on `cells`, and the glass after its full rows have gone. The walls and the floor count
// as filled cells.
struct TGlassFeatures {
    bool Lost = false; // a square rests above the top row, which ends the game
    std::int32_t LandingHeight2 = 0; // the lowest plus the highest row of the figure: twice its mid-height
    std::int32_t RowsRemoved = 0;
    std::int32_t RowTransitions = 0; // filled and empty cells side by side in a row
    std::int32_t ColumnTransitions = 0; // filled and empty cells one above the other in a column
    std::int32_t Holes = 0; // empty cells below the top square of their column
    std::int32_t Wells = 0; // for each run of d empty cells with filled cells left and right, 1 + 2 + ... + d
};

TGlassFeatures MeasureGlass(const TColumnMasks& columns, const std::array<TPoint, 4>& cells);

// The player's judgement of a place, the higher the better: the well-known linear weights over six features,
//   -4.500158825 × landing height + 3.418126810 × rows removed - 3.217888287 × row transitions
//   - 9.348695305 × column transitions - 7.899265427 × holes - 3.385597225 × wells,
// counted here in millionths so that every machine ranks the places alike. A place that ends the game scores
// below every other.
std::int64_t ScorePlace(const TGlassFeatures& features);

} // namespace brusvel::sim
