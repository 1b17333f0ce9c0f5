/*
 * Composes one GIF picture in a pixel buffer whose size the constructor fixes from the glass.
 * Compose repaints the background, copies the two surfaces over it row by row and draws the
 * counters last, so nothing of the previous picture remains.
 */
#include "gif/GameFrame.h"

#include "gif/PixelFont.h"

#include <algorithm>

namespace brusvel {

namespace {

constexpr TColor Background = clMedGray;
constexpr TColor DigitColour = clBlack;
constexpr std::int32_t DigitScale = 2;

} // namespace

TGameFrame::TGameFrame(std::int32_t glassWidth, std::int32_t glassHeight)
    : FGlassWidth(glassWidth)
    , FGlassHeight(glassHeight)
    , FPixels(std::size_t(Width()) * std::size_t(Height()), Background)
{
}

std::vector<TColor> TGameFrame::Palette()
{
    // Four entries are enough because clMedGray is also the fill of settled squares and clBlack
    // also their outline.
    return {Background, clSilver, clWhite, clBlack};
}

// Nothing is clipped: the image must fit the frame at (left, top).
void TGameFrame::Copy(TImage& image, std::int32_t left, std::int32_t top)
{
    const TColor* source = image.Bits();
    for (std::int32_t y = 0; y < image.Height(); ++y)
        std::copy_n(source + std::size_t(y) * std::size_t(image.Width()), image.Width(),
            FPixels.begin() + std::ptrdiff_t(top + y) * Width() + left);
}

void TGameFrame::Compose(TImage& imageGlass, TImage& imageNext, std::int32_t rows, std::int32_t points)
{
    std::fill(FPixels.begin(), FPixels.end(), Background);
    Copy(imageGlass, GlassLeft(), GlassTop());
    Copy(imageNext, NextLeft(), NextTop());
    // Half a number's width is taken off this centre, so a counter stays centred under the preview
    // as it gains digits.
    const std::int32_t centre = NextLeft() + layout::PreviewSide / 2;
    const std::int32_t rowsTop = GlassTop() + layout::LabelCountRow.Top - layout::GlassTop;
    const std::int32_t pointsTop = GlassTop() + layout::LabelBalls.Top - layout::GlassTop;
    DrawNumber(FPixels, Width(), centre - NumberWidth(rows, DigitScale) / 2, rowsTop, rows, DigitScale, DigitColour);
    DrawNumber(
        FPixels, Width(), centre - NumberWidth(points, DigitScale) / 2, pointsTop, points, DigitScale, DigitColour);
}

} // namespace brusvel
