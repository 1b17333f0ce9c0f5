#pragma once

#include <cstdint>

namespace brusvel {

// The side of a glass cell in pixels: 25 unless the main window had to shrink it to fit the screen at start-up.
// Preview cells are always 20 pixels. One per thread: the GIF of a replay is drawn at the full size on a thread of
// its own while the window's glass keeps the size fitted to the screen.
extern thread_local std::int32_t SquareSize;

constexpr std::int32_t MaxSquareSize = 25;
constexpr std::int32_t PreviewCellSize = 20;

// The largest cell side up to 25 for which a window of frameHeight plus 25 cells stays 50 pixels short of the
// screen's height (equality fits); 0 when not even a side of 1 fits.
std::int32_t FitSquareSize(std::int32_t frameHeight, std::int32_t screenHeight);

} // namespace brusvel
