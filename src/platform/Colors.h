#pragma once

#include <cstdint>

namespace brusvel {

// A pixel as the surfaces hold it: 0xffRRGGBB, the layout a window library can show without converting.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return 0xff000000u | (TColor(red) << 16) | (TColor(green) << 8) | TColor(blue);
}

constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clMedGray = RGB(160, 160, 164);

} // namespace brusvel
