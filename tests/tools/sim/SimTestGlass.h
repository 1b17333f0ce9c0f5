#pragma once

#include "game/GlassPicture.h"
#include "game/WindowlessGlass.h"

#include <string>
#include <string_view>
#include <vector>

namespace brusvel::test {

// A glass that paints nothing, with settled squares laid out from a picture as SetGlassRows reads it.
struct TBareGlass : TWindowlessGlass {
    void SetRows(const std::vector<std::string_view>& rows) { SetGlassRows(Glass, rows); }

    static std::string Row(const TGlass& glass, std::int32_t row) { return GlassRowPicture(glass, row); }
};

} // namespace brusvel::test
