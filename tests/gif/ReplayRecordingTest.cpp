// A recorded game replayed as an animated GIF.

#include "gif/ReplayRecording.h"
#include "GifReading.h"
#include "ResultsTestSupport.h"
#include "game/WindowlessGlass.h"
#include "history/record/GameRecord.h"
#include "history/record/Replayer.h"
#include "platform/WholeFile.h"
#include "support/PlayedGame.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>
#include <thread>
#include <utility>
#include <vector>

using namespace brusvel;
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
        Record = PlayAndRecord(5, {.MaxFigures = 12, .Whims = false}).Record;
        // A pause of five seconds after the tenth event; pauses change nothing in the glass.
        std::vector<TGameEvent>& events = *Record.Replay;
        const std::uint32_t at = events[9].TimeMs;
        for (std::size_t i = 10; i < events.size(); ++i)
            events[i].TimeMs += PauseMs;
        events.insert(events.begin() + 10,
            {{at, TGameEventKind::PauseBegin, true}, {at + PauseMs, TGameEventKind::PauseEnd, true}});
        Record.DurationMs += PauseMs;
        Record.PausedMs = PauseMs;
    }

    // The file that a recording must leave alone, when the test has one.
    void WriteOldFile(const std::filesystem::path& path) { WriteBytes(path, OldBytes); }

    const std::string OldBytes = "a picture of the player's own";

    const TScratchDirectory Scratch;
    const std::filesystem::path Folder = Scratch.Path();
    static constexpr std::uint32_t PauseMs = 5000;
    TGameRecord Record;
};

// The whole game at its recorded pace, with or without its pause, holding the last picture for two seconds.
TEST_F(ReplayRecordingTest, RecordsTheWholeGameAtItsOwnPace)
{
    TWindowlessGlass windowless;
    TGlass& bare = windowless.Glass;
    ASSERT_TRUE(ReplayGame(bare, Record).Matches);

    for (const bool withoutPauses : {false, true}) {
        SCOPED_TRACE(withoutPauses);
        const auto path = Folder / "replay.gif";
        const TReplayRecording recording = RecordReplayGif(path, Record, {.WithoutPauses = withoutPauses}, 0);
        ASSERT_FALSE(recording.Error) << recording.Error->Russian();
        EXPECT_FALSE(recording.Cut);
        EXPECT_EQ(recording.EventsPlayed, Record.Replay->size());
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
    const TReplayRecording recording = RecordReplayGif(path, Record, {}, 5);
    ASSERT_FALSE(recording.Error) << recording.Error->Russian();
    EXPECT_TRUE(recording.Cut);
    EXPECT_EQ(recording.Frames, 5);
    EXPECT_LT(recording.EventsPlayed, Record.Replay->size());
    EXPECT_EQ(FramesAndMilliseconds(path).first, 5);
}

TEST_F(ReplayRecordingTest, AGameWithoutItsReplayHasNothingToRecord)
{
    Record.Replay.reset();
    const auto path = Folder / "none.gif";
    EXPECT_TRUE(RecordReplayGif(path, Record, {}, 0).Error);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The progress hears of the recording as it goes, ends at every event played, and changes nothing in the file.
TEST_F(ReplayRecordingTest, ProgressReachesEveryEventOfAWholeRecording)
{
    const std::size_t total = Record.Replay->size();
    std::vector<std::pair<std::size_t, std::size_t>> told;
    const TReplayRecording recording =
        RecordReplayGif(Folder / "told.gif", Record, {}, 0, [&](std::size_t played, std::size_t events) {
            told.emplace_back(played, events);
            return true;
        });
    ASSERT_FALSE(recording.Error) << recording.Error->Russian();
    EXPECT_FALSE(recording.Cancelled);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), std::make_pair(total, total));
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(std::adjacent_find(told.begin(), told.end()), told.end()) << "the same point told twice";
    EXPECT_TRUE(std::all_of(told.begin(), told.end(), [&](const auto& point) { return point.second == total; }));
    EXPECT_LE(told.size(), std::min<std::size_t>(total, 1000) + 1);

    ASSERT_FALSE(RecordReplayGif(Folder / "untold.gif", Record, {}, 0).Error);
    EXPECT_EQ(ReadBytes(Folder / "told.gif"), ReadBytes(Folder / "untold.gif"));
}

// Stopped at the first word of progress, halfway or at the very end, a recording leaves no file and no
// temporary, and a file that had the name keeps its bytes.
TEST_F(ReplayRecordingTest, StoppingLeavesNoFileAndTheOldOneAsItWas)
{
    const std::size_t total = Record.Replay->size();
    for (const bool fileBefore : {false, true})
        for (const std::size_t stopAt : {std::size_t(1), total / 2, total}) {
            SCOPED_TRACE(testing::Message() << "file before " << fileBefore << ", stopped at " << stopAt);
            const TScratchDirectory folder;
            const auto path = folder.Path() / "replay.gif";
            if (fileBefore)
                WriteOldFile(path);
            std::size_t lastTold = 0;
            const TReplayRecording recording =
                RecordReplayGif(path, Record, {}, 0, [&](std::size_t played, std::size_t) {
                    lastTold = played;
                    return played < stopAt;
                });
            EXPECT_TRUE(recording.Cancelled);
            EXPECT_TRUE(recording.Error);
            EXPECT_EQ(recording.Frames, 0);
            EXPECT_EQ(lastTold, stopAt);
            EXPECT_EQ(folder.Names(), fileBefore ? std::vector<std::string>{"replay.gif"} : std::vector<std::string>{});
            if (fileBefore) {
                EXPECT_EQ(ReadBytes(path), OldBytes);
            }
        }
}

int RenameFails(const char*, const char*)
{
    errno = EIO;
    return -1;
}

// A file that cannot take its name at the end fails the recording, and leaves the old file and no temporary.
TEST_F(ReplayRecordingTest, AFailedSaveLeavesTheOldFileAndNoTemporary)
{
    const auto path = Folder / "replay.gif";
    WriteOldFile(path);
    struct TRestoreRename {
        ~TRestoreRename() { WholeFileRename = ::rename; }
    } restore;
    WholeFileRename = RenameFails;
    const TReplayRecording recording = RecordReplayGif(path, Record, {}, 0);
    EXPECT_TRUE(recording.Error);
    EXPECT_FALSE(recording.Cancelled);
    EXPECT_EQ(Scratch.Names(), std::vector<std::string>{"replay.gif"});
    EXPECT_EQ(ReadBytes(path), OldBytes);
}

// Viewers show a frame without a delay for a tenth of a second or skip it, so every frame has a hundredth at
// least, also when the game went faster than that; the last picture's two seconds give the time back.
TEST_F(ReplayRecordingTest, NoFrameLastsLessThanAHundredth)
{
    std::vector<TGameEvent> fastEvents = *Record.Replay;
    for (TGameEvent& event : fastEvents)
        event.TimeMs /= 8;
    TGameRecord fast = Record;
    fast.Replay = std::move(fastEvents);
    const std::pair<const char*, const TGameRecord*> cases[] = {{"as played", &Record}, {"eight times faster", &fast}};
    for (const auto& [name, record] : cases) {
        SCOPED_TRACE(name);
        const std::vector<std::uint32_t> times = ShowTimes(*record->Replay, false);
        const auto closeTogether = [](std::uint32_t a, std::uint32_t b) { return b > a && b - a < 10; };
        ASSERT_NE(std::adjacent_find(times.begin(), times.end(), closeTogether), times.end());

        const auto path = Folder / "replay.gif";
        ASSERT_FALSE(RecordReplayGif(path, *record, {}, 0).Error);
        const TGif gif = ReadGif(path);
        ASSERT_TRUE(gif);
        const std::vector<int> delays = Delays(gif.get());
        EXPECT_GE(*std::min_element(delays.begin(), delays.end()), 1);
        EXPECT_NEAR(10 * std::accumulate(delays.begin(), delays.end(), 0), times.back() + 2000, 5);
    }
}

// A window's glass whose cells were shrunk to fit a low screen, over surfaces of that size.
struct TShrunkGlass {
    static constexpr std::int32_t Side = 13;
    TShrunkGlass()
        : ImageGlass(GlassColumns * Side, GlassRows * Side)
        , ImageNext(0, 0)
        , Glass(ImageGlass, ImageNext, Form)
    {
        Glass.SquareSize = Side;
        Glass.ClearGlass();
    }
    // The n-th of a run of paints that walks the glass, squares and empty cells in turn.
    void Paint(std::size_t n)
    {
        const TPoint cell{std::int32_t(n % GlassColumns) + 1, std::int32_t(n * 7 % GlassRows) + 1};
        Glass.DrawCell(cell, n % 3 == 0, false, 0, 0);
    }
    TImage ImageGlass;
    TImage ImageNext;
    TGameForm Form;
    TGlass Glass;
};

// Recordings on threads of their own, and one on the thread of a window whose glass has shrunk cells and goes on
// painting while that recording runs, each give the file that a recording alone gives, and the window's glass
// shows what the same paints show without any recording.
TEST_F(ReplayRecordingTest, RecordsBesideAShrunkGlassAsAlone)
{
    ASSERT_FALSE(RecordReplayGif(Folder / "alone.gif", Record, {}, 0).Error);
    TShrunkGlass window;
    std::size_t paints = 0;
    const auto paintWindow = [&](std::size_t, std::size_t) {
        window.Paint(paints++);
        return true;
    };
    std::vector<std::optional<TPhrase>> errors(3);
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < 2; ++i)
            threads.emplace_back([&, i] {
                errors[i] = RecordReplayGif(Folder / ("thread" + std::to_string(i) + ".gif"), Record, {}, 0).Error;
            });
        errors[2] = RecordReplayGif(Folder / "thread2.gif", Record, {}, 0, paintWindow).Error;
    }
    const std::string alone = ReadBytes(Folder / "alone.gif");
    for (std::size_t i = 0; i < errors.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(errors[i]) << errors[i]->Russian();
        EXPECT_EQ(ReadBytes(Folder / ("thread" + std::to_string(i) + ".gif")), alone);
    }

    EXPECT_GT(paints, std::size_t(GlassColumns));
    TShrunkGlass reference;
    for (std::size_t n = 0; n < paints; ++n)
        reference.Paint(n);
    const std::size_t count = std::size_t(window.ImageGlass.Width()) * std::size_t(window.ImageGlass.Height());
    EXPECT_TRUE(std::equal(window.ImageGlass.Bits(), window.ImageGlass.Bits() + count, reference.ImageGlass.Bits()));
}

} // namespace
