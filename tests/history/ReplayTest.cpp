// A recorded game played again through the rules must be the same game, event by event.

#include "game/TestGlass.h"
#include "history/record/GameRecorder.h"
#include "history/record/ReplayText.h"
#include "history/record/Replayer.h"
#include "platform/Random.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brusvel;
using namespace brusvel::test;

namespace {

struct TReplayCase {
    std::uint64_t Seed;
    int MaxTicks;
    // The rows the game reaches at least, so that the case covers what it is there for.
    std::int32_t LeastRows = 0;
};

class ReplayTest : public testing::TestWithParam<TReplayCase> {};

TEST_P(ReplayTest, GivesTheSameGlassAfterEveryEvent)
{
    const TRecordedGame game = PlayAndRecord(GetParam().Seed, GetParam().MaxTicks);
    ASSERT_GE(game.Record.Rows, GetParam().LeastRows);
    ASSERT_TRUE(game.Record.Replay);
    const std::vector<TGameEvent>& events = *game.Record.Replay;
    ASSERT_EQ(events.size(), game.Snapshots.size());

    // Through the stored text, as the history keeps it.
    const auto decoded = DecodeReplay(EncodeReplay(events));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(*decoded, events);

    // A game running beside the replay draws from the program's source between its events: neither may take the
    // other's figures.
    TTestGlass t(4);
    const std::uint64_t besideSeed = GetParam().Seed ^ 0x5555;
    RandSeed(besideSeed);
    std::vector<std::int32_t> besideDraws;
    TReplayer replayer(t.Glass, *decoded, game.Record.Seed);
    while (!replayer.AtEnd()) {
        const std::size_t index = replayer.Played();
        besideDraws.push_back(Random(7));
        ASSERT_TRUE(replayer.Step()) << "event " << index;
        ASSERT_EQ(Snapshot(t.Glass, replayer.Tally()), game.Snapshots[index]) << "event " << index;
    }
    RandSeed(besideSeed);
    for (std::size_t i = 0; i < besideDraws.size(); ++i)
        ASSERT_EQ(Random(7), besideDraws[i]) << "draw " << i << " of the game beside the replay";

    TTestGlass again(4);
    const TReplayOutcome outcome = ReplayGame(again.Glass, game.Record);
    EXPECT_TRUE(outcome.Matches);
    EXPECT_EQ(outcome.Rows, game.Record.Rows);
    EXPECT_EQ(outcome.Points, game.Record.Points);
    EXPECT_EQ(outcome.Tally.Figures, game.Record.Figures);
}

// Games ended by the rules, one of them past 80 rows at the fastest speed, and games cut short.
INSTANTIATE_TEST_SUITE_P(Seeds, ReplayTest,
    testing::Values(TReplayCase{213, 100000, 81}, TReplayCase{38, 100000, 60}, TReplayCase{1, 100000},
        TReplayCase{2, 300}, TReplayCase{4, 40}));

TEST(ReplayTest, ARecordThatDoesNotMatchIsFound)
{
    TRecordedGame game = PlayAndRecord(5, 100000);
    TTestGlass t(4);
    EXPECT_TRUE(ReplayGame(t.Glass, game.Record).Matches);

    TGameRecord morePoints = game.Record;
    ++morePoints.Points;
    EXPECT_FALSE(ReplayGame(t.Glass, morePoints).Matches);

    // Another seed gives other figures: the same keys no longer have the same outcomes or counters.
    TGameRecord otherSeed = game.Record;
    ++otherSeed.Seed;
    EXPECT_FALSE(ReplayGame(t.Glass, otherSeed).Matches);

    TGameRecord noReplay = game.Record;
    noReplay.Replay.reset();
    EXPECT_FALSE(ReplayGame(t.Glass, noReplay).Matches);
}

TEST(ReplayTest, PausesAreRecordedAndCanBeCutFromTheShowTimes)
{
    TTestGlass t(4);
    TGameRecorder recorder;
    recorder.Start(t.Glass, 0);
    recorder.Play(t.Glass, TGameEventKind::Tick, 800);
    recorder.PauseBegin(1000);
    recorder.PauseBegin(1200); // a second box over the first changes nothing
    recorder.PauseEnd(4000);
    recorder.PauseEnd(4100);
    recorder.Play(t.Glass, TGameEventKind::Tick, 4300);
    recorder.PauseBegin(5000); // still open when the window closes
    const TGameRecord record = recorder.Finish(t.Glass, TGameEnd::Closed, 6000);
    EXPECT_EQ(record.PausedMs, 4000u);
    EXPECT_EQ(record.DurationMs, 6000u);
    EXPECT_EQ(record.End, TGameEnd::Closed);
    ASSERT_TRUE(record.Replay);
    EXPECT_EQ(EncodeReplay(*record.Replay), "800T200[3000]300T700[1000]");
    EXPECT_EQ(ShowTimes(*record.Replay, false), (std::vector<std::uint32_t>{800, 1000, 4000, 4300, 5000, 6000}));
    EXPECT_EQ(ShowTimes(*record.Replay, true), (std::vector<std::uint32_t>{800, 1000, 1000, 1300, 2000, 2000}));
}

TEST(ReplayTextTest, RejectsWhatNoRecorderWrites)
{
    for (const char* text : {"T", "12", "12x", "5t", "5[ ", "-1T", "4294967296T", "4294967295T1T", "1T2"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DecodeReplay(text));
    }
    ASSERT_TRUE(DecodeReplay(""));
    EXPECT_TRUE(DecodeReplay("")->empty());
    EXPECT_EQ(*DecodeReplay("0T5l4294967290S"),
        (std::vector<TGameEvent>{{0, TGameEventKind::Tick, true}, {5, EventOf(TMove::Left), false},
            {4294967295, EventOf(TMove::Drop), true}}));
}

} // namespace
