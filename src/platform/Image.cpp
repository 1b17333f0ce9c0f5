#include "platform/Image.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace brusvel {

TImage::TImage(std::int32_t width, std::int32_t height)
    : FWidth(std::max(width, 0))
    , FHeight(std::max(height, 0))
{
}

void TImage::SetSize(std::int32_t width, std::int32_t height)
{
    assert(!HasSurface());
    FWidth = std::max(width, 0);
    FHeight = std::max(height, 0);
}

void TImage::CreateSurface()
{
    if (FPixels.empty())
        FPixels.assign(std::size_t(FWidth) * std::size_t(FHeight), clWhite);
}

const TColor* TImage::Bits()
{
    CreateSurface();
    return FPixels.data();
}

TColor TImage::Pixel(std::int32_t x, std::int32_t y) const
{
    assert(x >= 0 && x < FWidth && y >= 0 && y < FHeight);
    return FPixels.empty() ? clWhite : FPixels[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)];
}

void TImage::FillRect(const TRect& rect)
{
    CreateSurface();
    const TRect clipped{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, FWidth),
        std::min(rect.Bottom, FHeight)};
    if (clipped.IsEmpty())
        return;
    const std::size_t width = std::size_t(clipped.Right - clipped.Left);
    TColor* row = FPixels.data() + std::size_t(clipped.Top) * std::size_t(FWidth) + std::size_t(clipped.Left);
    for (std::int32_t y = clipped.Top; y < clipped.Bottom; ++y, row += FWidth)
        std::fill_n(row, width, BrushColor);

    const bool wasClean = FDirty.IsEmpty();
    FDirty = wasClean ? clipped
                      : TRect{std::min(FDirty.Left, clipped.Left), std::min(FDirty.Top, clipped.Top),
                            std::max(FDirty.Right, clipped.Right), std::max(FDirty.Bottom, clipped.Bottom)};
    if (wasClean && OnDirty)
        OnDirty();
}

void TImage::FrameRect(const TRect& r)
{
    if (r.IsEmpty())
        return;
    FillRect({r.Left, r.Top, r.Right, r.Top + 1});
    FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});
    FillRect({r.Left, r.Top, r.Left + 1, r.Bottom});
    FillRect({r.Right - 1, r.Top, r.Right, r.Bottom});
}

TRect TImage::TakeDirty()
{
    return std::exchange(FDirty, TRect{});
}

} // namespace brusvel
