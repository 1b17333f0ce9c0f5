// The GIF writer, its file read back with giflib's own reader.

#include "gif/GifWriter.h"
#include "GifReading.h"
#include "ResultsTestSupport.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// Equal frames make one longer frame, and delays in hundredths are rounded from the time since the start, so
// that remainders carry: 15 ms, 15 + 30 ms of the same picture and 45 ms become 2, 4 and 5 hundredths, ending at
// 110 ms for 105.
TEST(GifWriterTest, MergesEqualFramesAndKeepsTheTotalTime)
{
    const TScratchDirectory folder;
    const auto path = folder.Path() / "small.gif";
    {
        TGifWriter writer(path, 4, 3, {clBlack, clWhite, clSilver});
        std::vector<TColor> a(12, clBlack);
        std::vector<TColor> b = a;
        b[6] = clWhite;
        writer.AddFrame(a, 15);
        writer.AddFrame(b, 15);
        writer.AddFrame(b, 30);
        writer.AddFrame(a, 45);
        ASSERT_TRUE(writer.Close()) << writer.Error()->Russian();
        EXPECT_EQ(writer.FramesWritten(), 3);
    }
    const TGif gif = ReadGif(path);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, 3);
    EXPECT_EQ(Delay(gif.get(), 0), 2);
    EXPECT_EQ(Delay(gif.get(), 1), 4);
    EXPECT_EQ(Delay(gif.get(), 2), 5);
    const GifImageDesc& changed = gif->SavedImages[1].ImageDesc;
    EXPECT_EQ((std::array<int, 4>{changed.Left, changed.Top, changed.Width, changed.Height}),
        (std::array<int, 4>{2, 1, 1, 1}));
    EXPECT_EQ(PaletteColour(gif.get(), gif->SavedImages[1].RasterBits[0]), clWhite);
}

// Frames shorter than a hundredth still get one, taken back from the frames after them while they last.
TEST(GifWriterTest, EveryFrameLastsAHundredthAtLeast)
{
    struct TCase {
        std::vector<std::int32_t> Milliseconds;
        std::vector<int> Delays;
        // Whether the frames after the short ones are long enough to give their time back.
        bool TotalKept;
    };
    const TCase cases[] = {
        {{3, 3, 3, 100}, {1, 1, 1, 8}, true},
        {{25, 4, 4, 4, 50}, {3, 1, 1, 1, 3}, true},
        {{0, 40}, {1, 3}, true},
        {{12, 4, 4}, {1, 1, 1}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Milliseconds));
        const TScratchDirectory folder;
        const auto path = folder.Path() / "short.gif";
        {
            TGifWriter writer(path, 2, 1, {clBlack, clWhite});
            // Every frame differs from the one before, so none is merged.
            for (std::size_t i = 0; i < c.Milliseconds.size(); ++i)
                writer.AddFrame({i % 2 ? clWhite : clBlack, clBlack}, c.Milliseconds[i]);
            ASSERT_TRUE(writer.Close()) << writer.Error()->Russian();
        }
        const TGif gif = ReadGif(path);
        ASSERT_TRUE(gif);
        const std::vector<int> delays = Delays(gif.get());
        EXPECT_EQ(delays, c.Delays);
        const int total = 10 * std::accumulate(delays.begin(), delays.end(), 0);
        const int given = std::accumulate(c.Milliseconds.begin(), c.Milliseconds.end(), 0);
        EXPECT_EQ(std::abs(total - given) <= 5, c.TotalKept) << total << " ms for " << given;
    }
}

// The file takes its name only when the writer closes: dropped before, it leaves no file, or the old one as it
// was, and no temporary beside it.
TEST(GifWriterTest, AWriterDroppedUnclosedLeavesTheFolderAsItWas)
{
    for (const bool fileBefore : {false, true}) {
        SCOPED_TRACE(fileBefore);
        const TScratchDirectory folder;
        const auto path = folder.Path() / "dropped.gif";
        if (fileBefore)
            WriteBytes(path, "old");
        {
            TGifWriter writer(path, 2, 1, {clBlack, clWhite});
            writer.AddFrame({clBlack, clWhite}, 100);
            writer.AddFrame({clWhite, clWhite}, 100);
            ASSERT_TRUE(writer.Ok()) << writer.Error()->Russian();
        }
        EXPECT_EQ(folder.Names(), fileBefore ? std::vector<std::string>{"dropped.gif"} : std::vector<std::string>{});
        if (fileBefore) {
            EXPECT_EQ(ReadBytes(path), "old");
        }
    }
}

} // namespace
