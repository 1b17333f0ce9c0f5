#include "platform/Image.h"

#include <gtest/gtest.h>

using namespace brusvel;

namespace {

// FrameRect paints both sides in one pass; it must leave exactly the pixels and the dirty rectangle that the four
// lines drawn one by one would, however the rectangle lies across the edges of the surface.
TEST(FrameRectTest, EqualsItsFourLinesWhereverItLies)
{
    constexpr std::int32_t size = 7;
    int cases = 0;
    for (std::int32_t left = -3; left <= size + 1; ++left)
        for (std::int32_t top = -3; top <= size + 1; ++top)
            for (std::int32_t width = 0; width <= 5; ++width)
                for (std::int32_t height = 0; height <= 5; ++height) {
                    const TRect r{left, top, left + width, top + height};
                    TImage framed(size, size);
                    TImage lines(size, size);
                    framed.BrushColor = lines.BrushColor = clBlack;
                    framed.FrameRect(r);
                    if (!r.IsEmpty()) {
                        lines.FillRect({r.Left, r.Top, r.Right, r.Top + 1});
                        lines.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});
                        lines.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom});
                        lines.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom});
                    }
                    ASSERT_EQ(framed.Dirty(), lines.Dirty()) << left << ',' << top << ' ' << width << 'x' << height;
                    for (std::int32_t y = 0; y < size; ++y)
                        for (std::int32_t x = 0; x < size; ++x)
                            ASSERT_EQ(framed.Pixel(x, y), lines.Pixel(x, y))
                                << left << ',' << top << ' ' << width << 'x' << height << " at " << x << ',' << y;
                    ++cases;
                }
    EXPECT_GT(cases, 1000);
}

} // namespace
