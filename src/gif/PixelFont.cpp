/*
 * Draws whole numbers as blocks of dots straight into a pixel buffer, from a table of digit shapes
 * kept here. Measuring and drawing both advance DigitDots + 1 dots a digit, so the width given for
 * a number agrees with what is drawn at the same scale.
 */
#include "gif/PixelFont.h"

#include <array>
#include <string>

namespace brusvel {

namespace {

// Each row of a digit, top down, as five bits with the leftmost dot in the highest bit.
constexpr std::array<std::array<std::uint8_t, DigitRows>, 10> Digits{{
    {0b01110, 0b10001, 0b10011, 0b10101, 0b11001, 0b10001, 0b01110},
    {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110},
    {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111},
    {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110},
    {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010},
    {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110},
    {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110},
    {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000},
    {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110},
    {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100},
}};

} // namespace

std::int32_t NumberWidth(std::int32_t number, std::int32_t scale)
{
    // The last digit has no space after it, hence the - 1: 120 at scale 2 is (3 × 6 - 1) × 2 = 34
    // pixels.
    const auto digits = std::int32_t(std::to_string(number).size());
    return (digits * (DigitDots + 1) - 1) * scale;
}

void DrawNumber(std::vector<TColor>& pixels, std::int32_t width, std::int32_t left, std::int32_t top,
    std::int32_t number, std::int32_t scale, TColor colour)
{
    // The buffer carries no height of its own, so it follows from the size; width must not be 0.
    const std::int32_t height = std::int32_t(pixels.size()) / width;
    std::int32_t x0 = left;
    for (const char c : std::to_string(number)) {
        // Only the characters 0 to 9 have an entry; a minus sign would index outside the table.
        const auto& glyph = Digits[std::size_t(c - '0')];
        for (std::int32_t row = 0; row < DigitRows; ++row)
            for (std::int32_t dot = 0; dot < DigitDots; ++dot) {
                if (!(glyph[std::size_t(row)] & (0b10000 >> dot)))
                    continue;
                // Clipping is by pixel, not by dot, so a digit across an edge is drawn in part,
                // and left or top may be negative.
                for (std::int32_t y = top + row * scale; y < top + (row + 1) * scale; ++y)
                    for (std::int32_t x = x0 + dot * scale; x < x0 + (dot + 1) * scale; ++x)
                        if (x >= 0 && x < width && y >= 0 && y < height)
                            pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = colour;
            }
        x0 += (DigitDots + 1) * scale;
    }
}

} // namespace brusvel
