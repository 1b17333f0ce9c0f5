#pragma once

#include "platform/Colors.h"

#include <cstdint>
#include <vector>

namespace brusvel {

// Digits of 5 × 7 dots, each dot `scale` pixels square, one dot of space between digits.
constexpr std::int32_t DigitDots = 5;
constexpr std::int32_t DigitRows = 7;

std::int32_t NumberWidth(std::int32_t number, std::int32_t scale);

// Draws the decimal digits of a number ≥ 0 with their top-left corner at (left, top) into a picture of `width`
// pixels per row; dots outside the picture are left out.
void DrawNumber(std::vector<TColor>& pixels, std::int32_t width, std::int32_t left, std::int32_t top,
    std::int32_t number, std::int32_t scale, TColor colour);

} // namespace brusvel
