#pragma once

#include "game/Figure.h"

#include <array>
#include <cassert>
#include <cstdint>

namespace brusvel {

constexpr std::int32_t GlassColumns = 10;
constexpr std::int32_t GlassRows = 25;

constexpr bool InsideGlass(TPoint cell)
{
    return cell.X >= 1 && cell.X <= GlassColumns && cell.Y >= 1 && cell.Y <= GlassRows;
}

// The settled squares, one byte per cell, addressed by column and row from 1 as the rules count them:
// 0 empty, 1 occupied.
class TGrid {
public:
    std::uint8_t& operator()(std::int32_t column, std::int32_t row)
    {
        assert(InsideGlass({column, row}));
        return FCells[std::size_t(column - 1)][std::size_t(row - 1)];
    }
    std::uint8_t operator()(std::int32_t column, std::int32_t row) const
    {
        assert(InsideGlass({column, row}));
        return FCells[std::size_t(column - 1)][std::size_t(row - 1)];
    }
    std::uint8_t& operator()(TPoint cell) { return (*this)(cell.X, cell.Y); }
    std::uint8_t operator()(TPoint cell) const { return (*this)(cell.X, cell.Y); }

private:
    std::array<std::array<std::uint8_t, GlassRows>, GlassColumns> FCells{};
};

} // namespace brusvel
