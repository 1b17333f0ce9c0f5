#pragma once

#include "platform/Colors.h"
#include "platform/Image.h"
#include "render/WindowLayout.h"

#include <cstdint>
#include <vector>

namespace brusvel {

// One picture of a game for the GIF: the glass Margin inside the frame's corner, the preview beside it as far
// from the glass's right edge and top as the main window puts it from a glass of the designed width, and under the
// preview the rows and the points at the heights of the window's counters, in digits of our own.
class TGameFrame {
public:
    TGameFrame(std::int32_t glassWidth, std::int32_t glassHeight);

    static constexpr std::int32_t Margin = 10;
    std::int32_t GlassLeft() const { return Margin; }
    std::int32_t GlassTop() const { return Margin; }
    std::int32_t NextLeft() const
    {
        return Margin + FGlassWidth + layout::PreviewLeft - (layout::GlassLeft + layout::DesignedGlassWidth);
    }
    std::int32_t NextTop() const { return Margin + layout::PreviewTop - layout::GlassTop; }
    std::int32_t Width() const { return NextLeft() + layout::PreviewSide + Margin; }
    std::int32_t Height() const { return FGlassHeight + 2 * Margin; }

    // Every colour a frame can hold: the background, the glass's and the preview's colours, the digits.
    static std::vector<TColor> Palette();

    void Compose(TImage& imageGlass, TImage& imageNext, std::int32_t rows, std::int32_t points);
    const std::vector<TColor>& Pixels() const { return FPixels; }

private:
    void Copy(TImage& image, std::int32_t left, std::int32_t top);

    std::int32_t FGlassWidth;
    std::int32_t FGlassHeight;
    std::vector<TColor> FPixels;
};

} // namespace brusvel
