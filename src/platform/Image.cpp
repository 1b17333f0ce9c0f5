#include "platform/Image.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace brusvel {

TImage::TImage(std::int32_t width, std::int32_t height) : FWidth(std::max(width, 0)), FHeight(std::max(height, 0)) {}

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
    const TRect clipped{
        std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, FWidth), std::min(rect.Bottom, FHeight)};
    if (clipped.IsEmpty())
        return;
    // Local copies: the pixels are of the same type as the brush and the width, so every store through `row`
    // would otherwise make the compiler read those members again.
    const TColor color = BrushColor;
    const std::size_t stride = std::size_t(FWidth);
    const std::size_t width = std::size_t(clipped.Right - clipped.Left);
    TColor* row = FPixels.data() + std::size_t(clipped.Top) * stride + std::size_t(clipped.Left);
    // Cells are narrow, so the cost per row matters: rows of eight pixels or more are written in groups of eight,
    // the last group ending at the row's end and overlapping the one before (it writes the same colour).
    constexpr std::size_t group = 8;
    for (std::int32_t y = clipped.Top; y < clipped.Bottom; ++y, row += stride) {
        if (width < group) {
            for (std::size_t x = 0; x < width; ++x)
                row[x] = color;
            continue;
        }
        for (std::size_t x = 0; x + group < width; x += group)
            for (std::size_t i = 0; i < group; ++i)
                row[x + i] = color;
        for (std::size_t i = width - group; i < width; ++i)
            row[i] = color;
    }

    Dirtied(clipped);
}

void TImage::FrameRect(const TRect& r)
{
    if (r.IsEmpty())
        return;
    FillRect({r.Left, r.Top, r.Right, r.Top + 1});
    FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});

    // Both sides in one pass down the rows between those lines: a side at a time would walk every row twice.
    CreateSurface();
    const std::int32_t top = std::max(r.Top + 1, 0);
    const std::int32_t bottom = std::min(r.Bottom - 1, FHeight);
    const bool left = r.Left >= 0 && r.Left < FWidth;
    const bool right = r.Right - 1 >= 0 && r.Right - 1 < FWidth;
    if (top >= bottom || !(left || right))
        return;
    const TColor color = BrushColor;
    const std::size_t stride = std::size_t(FWidth);
    TColor* row = FPixels.data() + std::size_t(top) * stride;
    for (std::int32_t y = top; y < bottom; ++y, row += stride) {
        if (left)
            row[r.Left] = color;
        if (right)
            row[r.Right - 1] = color;
    }
    Dirtied({left ? r.Left : r.Right - 1, top, right ? r.Right : r.Left + 1, bottom});
}

namespace {

TRect Union(const TRect& a, const TRect& b)
{
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// Within a cell's white line of each other: one part, as the cells of a figure are.
bool Near(const TRect& a, const TRect& b)
{
    constexpr std::int32_t gap = 2;
    return a.Left <= b.Right + gap && b.Left <= a.Right + gap && a.Top <= b.Bottom + gap && b.Top <= a.Bottom + gap;
}

} // namespace

void TImage::Dirtied(const TRect& painted)
{
    const bool wasClean = FDirty.IsEmpty();
    FDirty = wasClean ? painted : Union(FDirty, painted);
    TRect part = painted;
    // A part that grows may now reach another one: those become one as well.
    for (auto other = FDirtyParts.begin(); other != FDirtyParts.end();) {
        if (Near(*other, part)) {
            part = Union(part, *other);
            other = FDirtyParts.erase(other);
        } else {
            ++other;
        }
    }
    FDirtyParts.push_back(part);
    // Many parts cost more to show one by one than the rectangle around them.
    constexpr std::size_t mostParts = 4;
    if (FDirtyParts.size() > mostParts)
        FDirtyParts.assign(1, FDirty);
    if (wasClean && OnDirty)
        OnDirty();
}

TRect TImage::TakeDirty()
{
    FDirtyParts.clear();
    return std::exchange(FDirty, TRect{});
}

std::vector<TRect> TImage::TakeDirtyParts()
{
    FDirty = {};
    return std::exchange(FDirtyParts, {});
}

} // namespace brusvel
