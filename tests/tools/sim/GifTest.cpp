#include "GifReading.h"
#include "gif/FullSizeSurfaces.h"
#include "gif/GameFrame.h"
#include "tools/sim/GifRecording.h"
#include "tools/sim/SimCommandLine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace brusvel;
using namespace brusvel::sim;
using namespace brusvel::test;

namespace {

class GifTest : public testing::Test {
protected:
    std::filesystem::path Folder = std::filesystem::temp_directory_path() /
        ("brusvel-sim-gif-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(Folder); }
    void TearDown() override { std::filesystem::remove_all(Folder); }
};

// The first frame holds the game's own surfaces pixel for pixel, later frames only what changed, and the delays
// add up to the timer's intervals.
TEST_F(GifTest, RecordsTheGamesOwnPixelsAtTheGamesOwnPace)
{
    const auto path = Folder / "game.gif";
    TPlayOptions options;
    options.MaxFigures = 12;
    options.MovesPerTick = 3;
    const TGifRecording recording = RecordGif(path, 4, options);
    ASSERT_FALSE(recording.Error) << recording.Error->Russian();
    EXPECT_EQ(recording.Game.Figures, 12);

    // The same game played here step by step: its first picture, and how long each picture stays.
    TFullSizeSurfaces surfaces;
    TSimGame game(surfaces.ImageGlass, surfaces.ImageNext);
    game.Glass.ClearGlass();
    game.Start(GameSeed(4, 1), options);
    const TImage firstGlass = surfaces.ImageGlass;
    const TImage firstNext = surfaces.ImageNext;
    std::int64_t milliseconds = game.Form.Timer1.Interval();
    for (bool goesOn = true; goesOn;) {
        goesOn = game.Tick();
        if (goesOn)
            game.Moves();
        milliseconds += game.Form.Timer1.Interval();
    }
    EXPECT_EQ(game.Result().Figures, 12);

    const TGif gif = ReadGif(path);
    ASSERT_TRUE(gif);
    const TGameFrame frame(250, 625);
    EXPECT_EQ(gif->SWidth, frame.Width());
    EXPECT_EQ(gif->SHeight, frame.Height());
    EXPECT_GT(gif->ImageCount, 1);
    EXPECT_EQ(gif->ImageCount, recording.Frames);

    const SavedImage& first = gif->SavedImages[0];
    ASSERT_EQ(first.ImageDesc.Width, frame.Width());
    ASSERT_EQ(first.ImageDesc.Height, frame.Height());
    const auto pixel = [&](std::int32_t x, std::int32_t y) {
        return PaletteColour(gif.get(), first.RasterBits[std::size_t(y) * std::size_t(frame.Width()) + std::size_t(x)]);
    };
    ASSERT_EQ(firstGlass.Width(), 250);
    for (std::int32_t y = 0; y < firstGlass.Height(); ++y)
        for (std::int32_t x = 0; x < firstGlass.Width(); ++x)
            ASSERT_EQ(pixel(frame.GlassLeft() + x, frame.GlassTop() + y), firstGlass.Pixel(x, y)) << x << ',' << y;
    ASSERT_EQ(firstNext.Width(), layout::PreviewSide);
    for (std::int32_t y = 0; y < layout::PreviewSide; ++y)
        for (std::int32_t x = 0; x < layout::PreviewSide; ++x)
            ASSERT_EQ(pixel(frame.NextLeft() + x, frame.NextTop() + y), firstNext.Pixel(x, y)) << x << ',' << y;

    int centiseconds = 0;
    bool partial = false;
    for (int i = 0; i < gif->ImageCount; ++i) {
        centiseconds += Delay(gif.get(), i);
        partial = partial || gif->SavedImages[i].ImageDesc.Width < frame.Width();
    }
    EXPECT_EQ(centiseconds * 10, milliseconds);
    EXPECT_TRUE(partial) << "a moved figure needs only its own rectangle";

    bool loops = false;
    for (int i = 0; i < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = first.ExtensionBlocks[i];
        loops = loops ||
            (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0");
    }
    EXPECT_TRUE(loops);
}

// With --shadow the same game is recorded with the landing shadow in its pictures: as many frames, the same game,
// and the shadow's outline under the first figure that entered the glass.
TEST_F(GifTest, TheShadowIsInThePicturesWhenAsked)
{
    TPlayOptions options;
    options.MaxFigures = 5;
    options.MovesPerTick = 3;
    const auto plainPath = Folder / "plain.gif";
    const auto shadowPath = Folder / "shadow.gif";
    const TGifRecording plain = RecordGif(plainPath.string(), 4, options);
    const TGifRecording shadow = RecordGif(shadowPath.string(), 4, options, true);
    ASSERT_FALSE(plain.Error);
    ASSERT_FALSE(shadow.Error);
    EXPECT_EQ(shadow.Frames, plain.Frames);
    EXPECT_EQ(shadow.Game.Figures, plain.Game.Figures);
    EXPECT_EQ(shadow.Game.Points, plain.Game.Points);

    // The second picture follows the first tick, which brings the first figure in at the top: only with the
    // shadow does the changed part of the picture reach down to the floor of the empty glass, where it lands.
    const TGameFrame frame(250, 625);
    for (const auto& [path, toTheFloor] : {std::pair(plainPath, false), std::pair(shadowPath, true)}) {
        const TGif gif = ReadGif(path);
        ASSERT_TRUE(gif);
        ASSERT_GT(gif->ImageCount, 1);
        const GifImageDesc& second = gif->SavedImages[1].ImageDesc;
        EXPECT_EQ(second.Top + second.Height >= frame.GlassTop() + 600, toTheFloor) << path;
    }
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    EXPECT_NE(read(plainPath), read(shadowPath));
}

TEST_F(GifTest, AFileThatCannotBeWrittenFailsTheTool)
{
    std::ostringstream out;
    std::ostringstream err;
    const auto path = Folder / "missing-folder" / "game.gif";
    EXPECT_EQ(RunSim({"--gif", path.string(), "--max-figures", "3"}, out, err), 1);
    EXPECT_NE(err.str().find("не удалось"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
