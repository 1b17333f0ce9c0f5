#pragma once

#include "game/GameForm.h"
#include "game/Glass.h"

#include <cassert>
#include <string>
#include <string_view>
#include <vector>

namespace brusvel::sim::test {

// A glass that paints nothing, with settled squares laid out from a picture: rows top down, the last string
// row 1, '#' settled.
struct TBareGlass {
    TImage ImageGlass{0, 0};
    TImage ImageNext{0, 0};
    TGameForm Form;
    TGlass Glass{ImageGlass, ImageNext, Form};

    void SetRows(const std::vector<std::string_view>& rows)
    {
        std::int32_t row = std::int32_t(rows.size());
        for (std::string_view line : rows) {
            assert(line.size() == std::size_t(GlassColumns));
            for (std::int32_t column = 1; column <= GlassColumns; ++column)
                Glass.Grid(column, row) = line[std::size_t(column - 1)] == '#';
            --row;
        }
    }

    static std::string Row(const TGlass& glass, std::int32_t row)
    {
        std::string line;
        for (std::int32_t column = 1; column <= GlassColumns; ++column)
            line += glass.Grid(column, row) ? '#' : '.';
        return line;
    }
};

} // namespace brusvel::sim::test
