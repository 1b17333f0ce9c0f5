#pragma once

#include "platform/Colors.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace brusvel {

// Left and top are inside the rectangle, right and bottom just outside it.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TRect&) const = default;
};

// A drawing surface of the size of its control. The pixels come into being, white, at the first drawing, so the
// control can still be resized until then. Every drawing grows the dirty rectangle, which the window that shows
// the surface takes to copy just the changed pixels to the screen.
class TImage {
public:
    TImage(std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return FWidth; }
    std::int32_t Height() const { return FHeight; }
    // Only before the first drawing: the pixels never move once a window shows them.
    void SetSize(std::int32_t width, std::int32_t height);
    TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }

    TColor BrushColor = clWhite;
    void FillRect(const TRect& rect);
    // A one-pixel line along the inner border of the area that FillRect would paint.
    void FrameRect(const TRect& rect);

    bool HasSurface() const { return !FPixels.empty(); }
    // The surface's pixels, row by row; creates the surface if nothing was drawn yet.
    const TColor* Bits();
    TColor Pixel(std::int32_t x, std::int32_t y) const;

    const TRect& Dirty() const { return FDirty; }
    TRect TakeDirty();
    // The dirty rectangle in the parts that were painted apart: a figure and its landing shadow far below it are two
    // small parts, not the tall rectangle around both. Clean afterwards, as after TakeDirty.
    std::vector<TRect> TakeDirtyParts();
    // Called when the dirty rectangle stops being empty.
    std::function<void()> OnDirty;

private:
    void CreateSurface();
    // Grows the dirty rectangle by a painted area that lies inside the surface.
    void Dirtied(const TRect& painted);

    std::int32_t FWidth;
    std::int32_t FHeight;
    std::vector<TColor> FPixels;
    TRect FDirty;
    std::vector<TRect> FDirtyParts;
};

} // namespace brusvel
