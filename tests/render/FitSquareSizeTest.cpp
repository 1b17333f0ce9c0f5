#include "render/FitSquareSize.h"

#include <gtest/gtest.h>

using namespace brusvel;

namespace {

TEST(FitSquareSizeTest, LargestSideThatLeavesFiftyPixels)
{
    struct Case {
        std::int32_t frame, screen, expected;
    };
    const Case cases[] = {
        {100, 1080, 25}, // plenty of room: never above 25
        {100, 775, 25}, // 725 = 725: equality fits
        {100, 774, 24},
        {100, 768, 24}, // 718 < 725 at 25; 700 fits at 24
        {100, 600, 18}, // 550 = 100 + 450 fits exactly
        {100, 175, 1},
        {100, 174, 0}, // not even a side of 1
        {100, 150, 0}, // the frame alone fits, no cell does
        {10'000, 800, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitSquareSize(c.frame, c.screen), c.expected) << c.frame << " on " << c.screen;
}

} // namespace
