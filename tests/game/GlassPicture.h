#pragma once

#include "game/Glass.h"

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brusvel::test {

// Settled squares from a picture of rows, top down, the last string being row 1: '#' settled, '.' empty. Rows
// above the picture are emptied. Nothing is painted.
inline void SetGlassRows(TGlass& glass, const std::vector<std::string_view>& rows)
{
    assert(rows.size() <= std::size_t(GlassRows));
    for (std::int32_t row = 1; row <= GlassRows; ++row)
        for (std::int32_t column = 1; column <= GlassColumns; ++column)
            glass.Grid(column, row) = 0;
    std::int32_t row = std::int32_t(rows.size());
    for (std::string_view line : rows) {
        assert(line.size() == std::size_t(GlassColumns));
        for (std::int32_t column = 1; column <= GlassColumns; ++column)
            glass.Grid(column, row) = line[std::size_t(column - 1)] == '#' ? 1 : 0;
        --row;
    }
}

// One grid row in the same picture form; '?' marks a cell that holds neither value.
inline std::string GlassRowPicture(const TGlass& glass, std::int32_t row)
{
    std::string line;
    for (std::int32_t column = 1; column <= GlassColumns; ++column)
        line += glass.Grid(column, row) == 1 ? '#' : glass.Grid(column, row) == 0 ? '.' : '?';
    return line;
}

} // namespace brusvel::test
