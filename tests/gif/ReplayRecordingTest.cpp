// A recorded game replayed as an animated GIF.

#include "GifReading.h"
#include "ResultsTestSupport.h"
#include "game/GameForm.h"
#include "game/Glass.h"
#include "gif/ReplayRecording.h"
#include "history/GameRecord.h"
#include "history/Replayer.h"
#include "tools/sim/SimGame.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

using namespace brusvel;
using namespace brusvel::sim;
using namespace brusvel::test;

namespace {

// The frames of a GIF and their delays in milliseconds, added up.
std::pair<int, int> FramesAndMilliseconds(const std::filesystem::path& path)
{
    const TGif gif = ReadGif(path);
    if (!gif)
        return {-1, -1};
    const std::vector<int> delays = Delays(gif.get());
    return {gif->ImageCount, 10 * std::accumulate(delays.begin(), delays.end(), 0)};
}

class ReplayRecordingTest : public testing::Test {
protected:
    void SetUp() override
    {
        TImage imageGlass(0, 0);
        TImage imageNext(0, 0);
        TSimGame game(imageGlass, imageNext);
        TPlayOptions options;
        options.MaxFigures = 12;
        Record = game.PlayRecorded(5, options, 1'765'000'000'000);
        // A pause of five seconds after the tenth event; pauses change nothing in the glass.
        std::vector<TGameEvent>& events = *Record.Replay;
        const std::uint32_t at = events[9].TimeMs;
        for (std::size_t i = 10; i < events.size(); ++i)
            events[i].TimeMs += PauseMs;
        events.insert(events.begin() + 10, {{at, TGameEventKind::PauseBegin, true},
                                            {at + PauseMs, TGameEventKind::PauseEnd, true}});
        Record.DurationMs += PauseMs;
        Record.PausedMs = PauseMs;
    }

    const TScratchDirectory Scratch;
    const std::filesystem::path Folder = Scratch.Path();
    static constexpr std::uint32_t PauseMs = 5000;
    TGameRecord Record;
};

// The whole game at its recorded pace, with or without its pause, holding the last picture for two seconds; the
// glass is the replay's after every event.
TEST_F(ReplayRecordingTest, RecordsTheWholeGameAtItsOwnPace)
{
    TImage imageGlass(0, 0);
    TImage imageNext(0, 0);
    TGameForm form;
    TGlass bare(imageGlass, imageNext, form);
    ASSERT_TRUE(ReplayGame(bare, Record).Matches);

    for (const bool withoutPauses : {false, true}) {
        SCOPED_TRACE(withoutPauses);
        const auto path = Folder / "replay.gif";
        std::size_t events = 0;
        const TReplayRecording recording =
            RecordReplayGif(path.string(), Record, withoutPauses, 0, [&](const TGlass&) { ++events; });
        ASSERT_EQ(recording.Error, "");
        EXPECT_FALSE(recording.Cut);
        EXPECT_EQ(recording.EventsPlayed, Record.Replay->size());
        EXPECT_EQ(events, Record.Replay->size());
        const auto [frames, milliseconds] = FramesAndMilliseconds(path);
        EXPECT_EQ(frames, recording.Frames);
        EXPECT_GT(frames, 12);
        const std::int64_t expected = std::int64_t(Record.Replay->back().TimeMs) + 2000 - (withoutPauses ? PauseMs : 0);
        EXPECT_NEAR(milliseconds, expected, 5);
    }
}

TEST_F(ReplayRecordingTest, StopsAtTheBoundOfFramesAndSaysSo)
{
    const auto path = Folder / "cut.gif";
    const TReplayRecording recording = RecordReplayGif(path.string(), Record, false, 5);
    ASSERT_EQ(recording.Error, "");
    EXPECT_TRUE(recording.Cut);
    EXPECT_EQ(recording.Frames, 5);
    EXPECT_LT(recording.EventsPlayed, Record.Replay->size());
    EXPECT_EQ(FramesAndMilliseconds(path).first, 5);
}

TEST_F(ReplayRecordingTest, AGameWithoutItsReplayHasNothingToRecord)
{
    Record.Replay.reset();
    const auto path = Folder / "none.gif";
    EXPECT_NE(RecordReplayGif(path.string(), Record, false, 0).Error, "");
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
