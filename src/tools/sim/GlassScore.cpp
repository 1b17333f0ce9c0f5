/*
 * Rates a resting place with one bit mask per column, so that most counting is bit arithmetic.
 * ColumnsOf packs the grid once, MeasureGlass adds the four cells to a copy, drops the full rows
 * and counts the features, and ScorePlace folds them into one integer for ranking.
 */
#include "tools/sim/GlassScore.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace brusvel::sim {

namespace {

// The shift needs GlassRows to stay below 32.
constexpr std::uint32_t AllRows = (1u << GlassRows) - 1;

// 1 + 2 + ... + d for every run of d set bits.
std::int32_t CumulativeRuns(std::uint32_t bits)
{
    std::int32_t sum = 0;
    while (bits != 0) {
        // Drops the gap below the next run, so that the run starts at bit 0. Example: 0b1101 has
        // runs of 1 and 2, which give 1 + 3 = 4.
        bits >>= std::countr_zero(bits);
        const auto d = std::countr_one(bits);
        sum += d * (d + 1) / 2;
        // Shifting a 32-bit value by 32 is undefined, so a run that fills the word ends the loop
        // here.
        bits = d >= 32 ? 0 : bits >> d;
    }
    return sum;
}

} // namespace

TColumnMasks ColumnsOf(const TGrid& grid)
{
    TColumnMasks columns{};
    for (std::int32_t column = 1; column <= GlassColumns; ++column)
        for (std::int32_t row = 1; row <= GlassRows; ++row)
            if (grid(column, row))
                columns[std::size_t(column - 1)] |= 1u << (row - 1);
    return columns;
}

TGlassFeatures MeasureGlass(const TColumnMasks& settled, const std::array<TPoint, 4>& cells)
{
    TGlassFeatures features;
    TColumnMasks columns = settled;
    std::int32_t lowest = GlassRows;
    std::int32_t highest = 1;
    for (const TPoint& cell : cells) {
        // The other features stay uncounted, so ScorePlace must test Lost first.
        if (cell.Y > GlassRows) {
            features.Lost = true;
            return features;
        }
        columns[std::size_t(cell.X - 1)] |= 1u << (cell.Y - 1);
        lowest = std::min(lowest, cell.Y);
        highest = std::max(highest, cell.Y);
    }
    features.LandingHeight2 = lowest + highest;

    std::uint32_t full = AllRows;
    for (const std::uint32_t column : columns)
        full &= column;
    features.RowsRemoved = std::popcount(full);
    if (full != 0)
        for (std::uint32_t& column : columns) {
            // The remaining rows close up in order: with rows 1 and 3 full, row 2 moves to bit 0
            // and row 4 to bit 1.
            std::uint32_t kept = 0;
            for (std::int32_t row = 0, target = 0; row < GlassRows; ++row) {
                if (full & (1u << row))
                    continue;
                kept |= ((column >> row) & 1u) << target;
                ++target;
            }
            column = kept;
        }

    std::uint32_t left = AllRows;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::uint32_t column = columns[i];
        const std::uint32_t right = i + 1 < columns.size() ? columns[i + 1] : AllRows;
        features.RowTransitions += std::popcount(left ^ column);
        // The floor below row 1 is filled; above the top row nothing counts.
        features.ColumnTransitions += std::popcount((column ^ ((column << 1) | 1u)) & AllRows);
        // The width is the height of the column: 0b1001 has width 4 and two squares, so two holes.
        // An empty column gives 0.
        features.Holes += std::bit_width(column) - std::popcount(column);
        features.Wells += CumulativeRuns(~column & left & right & AllRows);
        left = column;
    }
    features.RowTransitions += std::popcount(left ^ AllRows);
    return features;
}

std::int64_t ScorePlace(const TGlassFeatures& features)
{
    if (features.Lost)
        return std::numeric_limits<std::int64_t>::min();
    return -2250079 * std::int64_t(features.LandingHeight2) + 3418127 * std::int64_t(features.RowsRemoved) -
        3217888 * std::int64_t(features.RowTransitions) - 9348695 * std::int64_t(features.ColumnTransitions) -
        7899265 * std::int64_t(features.Holes) - 3385597 * std::int64_t(features.Wells);
}

} // namespace brusvel::sim
