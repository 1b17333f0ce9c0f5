#include "platform/Image.h"

#include <gtest/gtest.h>

#include <vector>

using namespace brusvel;

namespace {

TEST(ImageTest, SurfaceIsWhiteAndAppearsAtFirstDrawing)
{
    TImage image(4, 3);
    EXPECT_FALSE(image.HasSurface());
    image.SetSize(5, 4);
    image.BrushColor = clBlack;
    image.FillRect({1, 1, 2, 2});
    ASSERT_TRUE(image.HasSurface());
    EXPECT_EQ(image.Pixel(1, 1), clBlack);
    EXPECT_EQ(image.Pixel(4, 3), clWhite);
    EXPECT_EQ(image.ClientRect(), (TRect{0, 0, 5, 4}));
}

// Right and bottom edges are outside; the frame lies on the inner border of the same area; what falls outside
// the surface is clipped and does not widen the dirty rectangle.
TEST(ImageTest, FillAndFrameFollowTheRectangleConvention)
{
    TImage image(6, 6);
    image.BrushColor = clSilver;
    image.FillRect({-3, -3, 2, 3});
    EXPECT_EQ(image.TakeDirty(), (TRect{0, 0, 2, 3}));
    image.BrushColor = clBlack;
    image.FrameRect({2, 1, 6, 5});
    EXPECT_EQ(image.TakeDirty(), (TRect{2, 1, 6, 5}));

    const char* expected[] = {
        "SS....",
        "SSBBBB",
        "SSB..B",
        "..B..B",
        "..BBBB",
        "......",
    };
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const TColor want = expected[y][x] == 'S' ? clSilver : expected[y][x] == 'B' ? clBlack : clWhite;
            EXPECT_EQ(image.Pixel(x, y), want) << x << "," << y;
        }
}

TEST(ImageTest, NothingOutsideOrEmptyPaintsOrDirties)
{
    TImage image(4, 4);
    int dirtied = 0;
    image.OnDirty = [&dirtied] { ++dirtied; };
    image.FillRect({0, -5, 4, 0});
    image.FillRect({3, 3, 3, 4});
    image.FrameRect({2, 2, 1, 1});
    EXPECT_TRUE(image.Dirty().IsEmpty());
    image.FillRect({0, 0, 1, 1});
    image.FillRect({3, 3, 4, 4});
    EXPECT_EQ(dirtied, 1) << "OnDirty fires only when the rectangle stops being empty";
    EXPECT_EQ(image.TakeDirty(), (TRect{0, 0, 4, 4}));
    EXPECT_TRUE(image.Dirty().IsEmpty());
}

} // namespace

namespace {

// Fills write rows in overlapping groups of pixels; every width must still paint exactly its own columns.
TEST(ImageTest, FillsOfEveryWidthPaintExactlyTheirColumns)
{
    for (std::int32_t width = 1; width <= 40; ++width)
        for (std::int32_t left : {-3, 0, 5}) {
            TImage image(48, 3);
            image.BrushColor = clBlack;
            image.FillRect({left, 1, left + width, 2});
            for (std::int32_t y = 0; y < 3; ++y)
                for (std::int32_t x = 0; x < 48; ++x) {
                    const bool inside = y == 1 && x >= left && x < left + width;
                    ASSERT_EQ(image.Pixel(x, y), inside ? clBlack : clWhite)
                        << "width " << width << " from " << left << " at " << x << "," << y;
                }
        }
}

} // namespace

// Painted areas far apart stay apart for the screen, areas a white line apart become one, and too many parts become
// the rectangle around them all; either way of taking the dirty area leaves the surface clean.
TEST(ImageTest, DirtyPartsKeepFarAreasApart)
{
    TImage image(250, 625);
    image.FillRect({0, 0, 24, 24});
    image.FillRect({25, 0, 49, 24});
    image.FillRect({0, 600, 24, 624});
    EXPECT_EQ(image.Dirty(), (TRect{0, 0, 49, 624}));
    EXPECT_EQ(image.TakeDirtyParts(), (std::vector<TRect>{{0, 0, 49, 24}, {0, 600, 24, 624}}));
    EXPECT_TRUE(image.Dirty().IsEmpty());
    EXPECT_TRUE(image.TakeDirtyParts().empty());

    // A part that grows to reach another takes it in.
    image.FillRect({0, 0, 24, 24});
    image.FillRect({0, 100, 24, 124});
    image.FillRect({0, 25, 24, 99});
    EXPECT_EQ(image.TakeDirtyParts(), (std::vector<TRect>{{0, 0, 24, 124}}));

    for (std::int32_t i = 0; i < 5; ++i)
        image.FillRect({0, i * 100, 10, i * 100 + 10});
    EXPECT_EQ(image.TakeDirtyParts(), (std::vector<TRect>{{0, 0, 10, 410}}));

    image.FillRect({0, 0, 10, 10});
    image.FillRect({0, 500, 10, 510});
    EXPECT_EQ(image.TakeDirty(), (TRect{0, 0, 10, 510}));
    EXPECT_TRUE(image.TakeDirtyParts().empty());
}
