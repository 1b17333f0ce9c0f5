// A recorded game played again through the rules must be the same game, event by event.

#include "game/AimingPlayer.h"
#include "game/TestGlass.h"
#include "history/GameRecorder.h"
#include "history/ReplayText.h"
#include "history/Replayer.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// Everything of a glass that a replay must give again: the grid, the falling and the next figure, the counters,
// the speed and whether the game runs.
std::string Snapshot(const TGlass& glass, const TGameTally& tally)
{
    std::string text;
    for (std::int32_t row = 1; row <= GlassRows; ++row)
        for (std::int32_t column = 1; column <= GlassColumns; ++column)
            text += char('0' + glass.Grid(column, row));
    for (const TFigure* figure : {glass.Figure.get(), glass.NextFigure.get()}) {
        text += '|';
        if (!figure)
            continue;
        text += std::to_string(figure->X) + ',' + std::to_string(figure->Y);
        for (const TPoint& square : figure->Squares)
            text += ';' + std::to_string(square.X) + ',' + std::to_string(square.Y);
    }
    text += '|' + std::to_string(glass.CountRow) + '|' + std::to_string(glass.Balls) + '|' +
            std::to_string(glass.Form.Timer1.Interval()) + '|' + std::to_string(glass.Form.Timer1.Enabled()) + '|' +
            std::to_string(tally.Figures) + '|' + std::to_string(tally.KeyPresses);
    return text;
}

struct TRecordedGame {
    TGameRecord Record;
    // The glass after every event.
    std::vector<std::string> Snapshots;
};

// A game of the aiming player with random keys, drops and pauses between ticks, recorded as the window records
// it, to its end or to the given number of ticks. The player's choices come from a source of their own, as a
// person's do: only the rules may draw from the game's.
TRecordedGame PlayAndRecord(std::uint64_t seed, int maxTicks)
{
    TTestGlass t(4);
    RandSeed(seed);
    std::mt19937 choices{std::uint32_t(seed)};
    const auto random = [&](std::int32_t bound) {
        return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(choices);
    };
    TGameRecorder recorder;
    TRecordedGame game;
    recorder.Start(t.Glass, 1'765'000'000'000);
    std::uint32_t now = 0;
    const auto play = [&](TGameEventKind kind) {
        const bool accepted = recorder.Play(t.Glass, kind, now);
        game.Snapshots.push_back(Snapshot(t.Glass, recorder.Tally()));
        return accepted;
    };
    TPlayer player(t.Glass, random);
    player.NewFigure();
    for (int tick = 0; t.Form.Timer1.Enabled() && tick < maxTicks; ++tick) {
        for (int key = random(8); key > 0 && t.Glass.Figure; --key) {
            now += std::uint32_t(random(300));
            // Where the player pushes the figure down, now and then it drops it with one key instead.
            player.Press([&](std::int32_t dx, std::int32_t dy) {
                const TGameEventKind kind = dy < 0 ? (random(3) == 0 ? TGameEventKind::Drop : TGameEventKind::Down)
                    : dx < 0                       ? TGameEventKind::Left
                    : dx > 0                       ? TGameEventKind::Right
                                                   : TGameEventKind::Turn;
                return play(kind);
            });
        }
        if (random(50) == 0) {
            recorder.PauseBegin(now);
            now += 5000;
            recorder.PauseEnd(now);
            game.Snapshots.push_back(Snapshot(t.Glass, recorder.Tally()));
            game.Snapshots.push_back(Snapshot(t.Glass, recorder.Tally()));
        }
        now += std::uint32_t(t.Form.Timer1.Interval());
        play(TGameEventKind::Tick);
        if (t.Glass.Figure && !FigureInGlass(t.Glass))
            player.NewFigure();
    }
    const bool over = !t.Form.Timer1.Enabled();
    game.Record = recorder.Finish(t.Glass, over ? TGameEnd::GameOver : TGameEnd::Restarted, now + 10);
    return game;
}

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
                         testing::Values(TReplayCase{213, 100000, 81}, TReplayCase{38, 100000, 60},
                                         TReplayCase{1, 100000}, TReplayCase{2, 300}, TReplayCase{4, 40}));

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
              (std::vector<TGameEvent>{{0, TGameEventKind::Tick, true}, {5, TGameEventKind::Left, false},
                                       {4294967295, TGameEventKind::Drop, true}}));
}

} // namespace
