// A recorded game replayed as an animated GIF.

#include "game/GameForm.h"
#include "game/Glass.h"
#include "history/GameRecord.h"
#include "history/Replayer.h"
#include "tools/sim/ReplayRecording.h"
#include "tools/sim/SimGame.h"

#include <filesystem>
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using namespace brusvel;
using namespace brusvel::sim;

namespace {

// unique_ptr does not call this for a null pointer, so a failed open closes nothing. Closing also
// frees the frames that DGifSlurp read.
struct TCloseGif {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// The frames of a GIF and their delays in milliseconds, added up.
std::pair<int, int> FramesAndMilliseconds(const std::filesystem::path& path)
{
    int error = 0;
    std::unique_ptr<GifFileType, TCloseGif> gif(DGifOpenFileName(path.c_str(), &error));
    EXPECT_TRUE(gif) << GifErrorString(error);
    // A function that returns a value cannot use ASSERT, so a failed read returns -1 for both,
    // which no real GIF gives, and the caller's comparisons fail.
    if (!gif || DGifSlurp(gif.get()) != GIF_OK)
        return {-1, -1};
    int milliseconds = 0;
    for (int i = 0; i < gif->ImageCount; ++i) {
        // GIF delays are in hundredths of a second, so a delay of 70 adds 700 ms. The block starts
        // zeroed, and a frame without a delay adds nothing.
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif.get(), i, &control);
        milliseconds += control.DelayTime * 10;
    }
    return {gif->ImageCount, milliseconds};
}

// Plays a short game and splices a pause into its record, so that the tests can tell a replay with
// pauses from one without.
class ReplayGifTest : public testing::Test {
protected:
    std::filesystem::path Folder = std::filesystem::temp_directory_path() /
                                   ("brusvel-sim-replay-" + std::to_string(::getpid()) + "-" +
                                    testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override
    {
        std::filesystem::create_directories(Folder);
        TImage imageGlass(0, 0);
        TImage imageNext(0, 0);
        TSimGame game(imageGlass, imageNext);
        TPlayOptions options;
        options.MaxFigures = 12;
        Record = game.PlayRecorded(5, options, 1'765'000'000'000);
        // A pause of five seconds after the tenth event; pauses change nothing in the glass.
        std::vector<TGameEvent>& events = *Record.Replay;
        const std::uint32_t at = events[9].TimeMs;
        // Moves the later events first, while index 10 is still the eleventh event, and only then
        // inserts the pause. If the tenth event is at 7000 and the next at 7300, the pause runs
        // from 7000 to 12000 and the next event moves to 12300.
        for (std::size_t i = 10; i < events.size(); ++i)
            events[i].TimeMs += PauseMs;
        events.insert(events.begin() + 10, {{at, TGameEventKind::PauseBegin, true},
                                            {at + PauseMs, TGameEventKind::PauseEnd, true}});
        // Both totals grow by the same amount, so the time actually played stays as it was.
        Record.DurationMs += PauseMs;
        Record.PausedMs = PauseMs;
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    static constexpr std::uint32_t PauseMs = 5000;
    TGameRecord Record;
};

// The whole game at its recorded pace, with or without its pause, holding the last picture for two seconds; the
// glass is the replay's after every event.
TEST_F(ReplayGifTest, RecordsTheWholeGameAtItsOwnPace)
{
    TImage imageGlass(0, 0);
    TImage imageNext(0, 0);
    TGameForm form;
    TGlass bare(imageGlass, imageNext, form);
    // Shows first that the record with its spliced pause still replays correctly, so a failure
    // below belongs to the recording.
    ASSERT_TRUE(ReplayGame(bare, Record).Matches);

    for (const bool withoutPauses : {false, true}) {
        SCOPED_TRACE(withoutPauses);
        const auto path = Folder / "replay.gif";
        std::size_t events = 0;
        // The 0 means no bound on frames. The callback counts its calls, and the count must
        // include the two pause events even when the pause is left out of the pictures.
        const TReplayRecording recording =
            RecordReplayGif(path.string(), Record, withoutPauses, 0, [&](const TGlass&) { ++events; });
        ASSERT_EQ(recording.Error, "");
        EXPECT_FALSE(recording.Cut);
        EXPECT_EQ(recording.EventsPlayed, Record.Replay->size());
        EXPECT_EQ(events, Record.Replay->size());
        const auto [frames, milliseconds] = FramesAndMilliseconds(path);
        EXPECT_EQ(frames, recording.Frames);
        EXPECT_GT(frames, 12);
        // With the last event at 60000 ms the GIF lasts 62000, or 57000 without the pause. The
        // margin of 5 ms is half of one GIF delay unit, so rounding must not add up from frame to
        // frame.
        const std::int64_t expected = std::int64_t(Record.Replay->back().TimeMs) + 2000 - (withoutPauses ? PauseMs : 0);
        EXPECT_NEAR(milliseconds, expected, 5);
    }
}

// The bound counts pictures, not events: the file holds exactly five frames, and EventsPlayed
// tells how far the game had come. A cut is reported by Cut, while Error stays empty.
TEST_F(ReplayGifTest, StopsAtTheBoundOfFramesAndSaysSo)
{
    const auto path = Folder / "cut.gif";
    const TReplayRecording recording = RecordReplayGif(path.string(), Record, false, 5);
    ASSERT_EQ(recording.Error, "");
    EXPECT_TRUE(recording.Cut);
    EXPECT_EQ(recording.Frames, 5);
    EXPECT_LT(recording.EventsPlayed, Record.Replay->size());
    EXPECT_EQ(FramesAndMilliseconds(path).first, 5);
}

// The refusal has to come before the file is opened, so that no empty GIF is left behind.
TEST_F(ReplayGifTest, AGameWithoutItsReplayHasNothingToRecord)
{
    Record.Replay.reset();
    const auto path = Folder / "none.gif";
    EXPECT_NE(RecordReplayGif(path.string(), Record, false, 0).Error, "");
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
