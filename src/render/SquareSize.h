#pragma once

#include <cstdint>

namespace brusvel {

// The side of a glass cell in pixels: 25 unless the main window had to shrink it to fit the screen at start-up.
// Preview cells are always 20 pixels.
extern std::int32_t SquareSize;

constexpr std::int32_t MaxSquareSize = 25;
constexpr std::int32_t PreviewCellSize = 20;

} // namespace brusvel
