// A game continued from its record goes on as if it had never stopped: the same glass after every event, the same
// figures from the program's random source, and in the end one record whose replay plays through the rules.

#include "InProgressSupport.h"
#include "game/WindowlessGlass.h"
#include "history/file/HistoryFile.h"
#include "history/inprogress/GameContinuation.h"
#include "history/inprogress/GameInProgress.h"
#include "history/inprogress/GameInProgressFinding.h"
#include "history/record/GameRecorder.h"
#include "history/record/Replayer.h"
#include "platform/Random.h"
#include "results/ResultsTestSupport.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// A game that ends by the rules after about two thousand events, with several pauses and rows removed.
constexpr std::uint64_t ContinuedGameSeed = 3;

const TRecordedGame& ContinuedGame()
{
    static const TRecordedGame game = PlayAndRecord(ContinuedGameSeed, 100000);
    return game;
}

// Hands one event of the recorded game to the recorder as the window hands it over, shiftMs later on the game's
// clock. False when the rules answer otherwise than the record says.
bool HandOver(TGameRecorder& recorder, TGlass& glass, const TGameEvent& event, std::uint32_t shiftMs)
{
    const std::uint32_t timeMs = event.TimeMs + shiftMs;
    switch (event.Kind) {
    case TGameEventKind::PauseBegin: recorder.PauseBegin(timeMs); return true;
    case TGameEventKind::PauseEnd: recorder.PauseEnd(timeMs); return true;
    default: return recorder.Play(glass, event.Kind, timeMs) == event.Accepted;
    }
}

// The record as the history keeps it and reads it back.
TGameRecord ThroughItsLine(const TGameRecord& record)
{
    std::string line = HistoryLine(record);
    line.pop_back();
    return ParseHistoryLine(line).value_or(TGameRecord{});
}

// The number of events up to and including the n-th pause's begin: a cut inside that pause.
std::size_t InsidePause(const std::vector<TGameEvent>& events, int n)
{
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].Kind == TGameEventKind::PauseBegin && --n == 0)
            return i + 1;
    return 0;
}

// A cut after `events` events, outside any pause.
std::size_t OutsidePause(const std::vector<TGameEvent>& events, std::size_t cut)
{
    return events[cut - 1].Kind == TGameEventKind::PauseBegin ? cut + 1 : cut;
}

// Where a game stopped: closed by the player (the recorder's Finish, gapMs after its last event) or interrupted
// (its events alone, as the finding of games in progress keeps them).
struct TCut {
    std::size_t Events = 0;
    bool Closed = true;
    std::uint32_t GapMs = 0;
};

// Each case stops the game at its cuts and continues it on a fresh glass after each, as a program started anew
// does, then hands over the rest of the game's events. The continued game's clock goes on from the kept duration.
// An interrupted game's duration is its last event's time, so the rest of the events keep their times; a closed
// game's duration reaches to the moment of closing, so every event after a cut comes the gap later. Inside a pause
// the continuing ends the pause at the cut, so the pause's end that follows in the recorded game is no event any
// more, and the pause's length after the cut is played time: pauses are cut with no gap, so that this is all that
// changes.
TEST(ContinueRecorderTest, AGameContinuedAfterAnyCutEndsAsTheUninterruptedGame)
{
    const TRecordedGame& game = ContinuedGame();
    const std::vector<TGameEvent>& events = *game.Record.Replay;
    const std::size_t all = events.size();
    ASSERT_EQ(game.Record.End, TGameEnd::GameOver);
    ASSERT_GT(game.Record.Rows, 0);
    const std::size_t firstPause = InsidePause(events, 1);
    const std::size_t secondPause = InsidePause(events, 2);
    ASSERT_GT(firstPause, 1u) << "the game needs two pauses after its first event";
    ASSERT_GT(secondPause, firstPause + 10);
    const std::size_t third = OutsidePause(events, all / 3);
    const std::size_t half = OutsidePause(events, all / 2);
    const std::size_t twoThirds = OutsidePause(events, 2 * all / 3);
    ASSERT_LT(firstPause, third);
    struct TCase {
        const char* What;
        std::vector<TCut> Cuts;
    };
    const std::vector<TCase> cases = {
        {"closed after its first event", {{1, true}}},
        {"interrupted after its first event", {{1, false}}},
        {"closed halfway", {{half, true}}},
        {"closed halfway, 1.5 s after its last event", {{half, true, 1500}}},
        {"interrupted halfway", {{half, false}}},
        {"closed inside a pause", {{firstPause, true}}},
        {"interrupted inside a pause", {{secondPause, false}}},
        {"interrupted before the event that ends it", {{all - 1, false}}},
        {"closed before the event that ends it, a minute after its last event", {{all - 1, true, 60000}}},
        {"interrupted, then closed, then interrupted", {{third, false}, {half, true}, {twoThirds, false}}},
        {"closed three times, with gaps, once inside a pause",
            {{firstPause, true}, {third, true, 700}, {twoThirds, true, 40}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The uninterrupted game, as the continued one must end: later by the gaps, without the parts of the pauses
        // after the cuts.
        TGameRecord expected = game.Record;
        std::vector<TGameEvent>& expectedEvents = *expected.Replay;
        std::uint32_t shift = 0;
        std::size_t cutAt = 0;
        for (std::size_t i = 0; i < all; ++i) {
            bool pauseCut = false;
            for (; cutAt < c.Cuts.size() && c.Cuts[cutAt].Events == i; ++cutAt) {
                shift += c.Cuts[cutAt].GapMs;
                pauseCut = events[i - 1].Kind == TGameEventKind::PauseBegin;
            }
            expectedEvents[i].TimeMs += shift;
            if (pauseCut) {
                ASSERT_EQ(events[i].Kind, TGameEventKind::PauseEnd);
                expected.PausedMs -= events[i].TimeMs - events[i - 1].TimeMs;
                expectedEvents[i].TimeMs = expectedEvents[i - 1].TimeMs;
            }
        }
        expected.DurationMs += shift;

        RandSeed(ContinuedGameSeed);
        auto windowless = std::make_unique<TWindowlessGlass>();
        auto recorder = std::make_unique<TGameRecorder>();
        recorder->Start(windowless->Glass, game.Record.StartUtcMs);
        ASSERT_EQ(recorder->Current().Seed, game.Record.Seed) << "the recorded game's own start";
        shift = 0;
        std::size_t next = 0;
        for (const TCut& cut : c.Cuts) {
            SCOPED_TRACE("cut after " + std::to_string(cut.Events) + " events");
            for (; next < cut.Events; ++next)
                ASSERT_TRUE(HandOver(*recorder, windowless->Glass, events[next], shift)) << "event " << next;
            TGameRecord kept;
            if (cut.Closed) {
                kept =
                    recorder->Finish(windowless->Glass, TGameEnd::Closed, events[next - 1].TimeMs + shift + cut.GapMs);
            } else {
                ASSERT_EQ(shift, 0u) << "the interrupted record is made of the uninterrupted game's events";
                kept = InterruptedAfter(game, cut.Events);
                ASSERT_EQ(kept.Replay, recorder->Current().Replay);
            }
            kept = ThroughItsLine(kept);
            ASSERT_TRUE(CanContinue(kept));
            ASSERT_TRUE(PlaysOnToItsEnd(kept));
            shift += cut.GapMs;

            // A program started anew: its random source stands anywhere until the game is continued.
            windowless = std::make_unique<TWindowlessGlass>();
            recorder = std::make_unique<TGameRecorder>();
            RandSeed(0xdead);
            recorder->Continue(windowless->Glass, kept);
            ASSERT_TRUE(recorder->Recording());
            ASSERT_EQ(Snapshot(windowless->Glass, recorder->Tally()), game.Snapshots[next - 1]);
        }
        // The glass after every later event, its next figure included, shows that the random source went on.
        for (; next < all; ++next) {
            ASSERT_TRUE(HandOver(*recorder, windowless->Glass, events[next], shift)) << "event " << next;
            ASSERT_EQ(Snapshot(windowless->Glass, recorder->Tally()), game.Snapshots[next]) << "event " << next;
        }
        ASSERT_FALSE(windowless->Glass.Form.Timer1.Enabled()) << "the game ended by the rules as before";
        const TGameRecord finished =
            recorder->Finish(windowless->Glass, TGameEnd::GameOver, game.Record.DurationMs + shift);
        EXPECT_EQ(finished, expected);
        TWindowlessGlass again;
        EXPECT_TRUE(ReplayGame(again.Glass, finished).Matches);

        // The program's source stands where the uninterrupted game left it: the next game's seed is the same.
        TWindowlessGlass reference;
        TReplayer replayer(reference.Glass, events, game.Record.Seed);
        while (!replayer.AtEnd())
            replayer.Step();
        TRandomSource uninterrupted = replayer.Random();
        for (int draw = 0; draw < 3; ++draw)
            EXPECT_EQ(RandomSeed(), uninterrupted.Generator()) << "draw " << draw;
    }
}

// The time between a game's stop and its continuing is no part of the game: neither played nor paused.
TEST(ContinueRecorderTest, TimeAwayIsNotCounted)
{
    const TRecordedGame& game = ContinuedGame();
    const std::vector<TGameEvent>& events = *game.Record.Replay;
    const std::size_t half = OutsidePause(events, events.size() / 2);
    const std::size_t inPause = InsidePause(events, 2);
    ASSERT_GT(inPause, 1u);

    TGameRecord closed = InterruptedAfter(game, half);
    closed.End = TGameEnd::Closed;
    closed.DurationMs += 1500;
    ASSERT_GT(closed.PausedMs, 0u) << "a pause before the cut";
    {
        SCOPED_TRACE("closed again at once");
        TWindowlessGlass windowless;
        TGameRecorder recorder;
        recorder.Continue(windowless.Glass, closed);
        EXPECT_EQ(recorder.Current().Replay, closed.Replay) << "continuing is no event";
        EXPECT_EQ(recorder.Current().PausedMs, closed.PausedMs);
        EXPECT_EQ(recorder.Finish(windowless.Glass, TGameEnd::Closed, closed.DurationMs), closed);
    }
    {
        SCOPED_TRACE("played on for 2 s with one pause");
        TWindowlessGlass windowless;
        TGameRecorder recorder;
        recorder.Continue(windowless.Glass, closed);
        recorder.Play(windowless.Glass, TGameEventKind::Tick, closed.DurationMs + 300);
        recorder.PauseBegin(closed.DurationMs + 500);
        recorder.PauseEnd(closed.DurationMs + 1200);
        const TGameRecord record = recorder.Finish(windowless.Glass, TGameEnd::Closed, closed.DurationMs + 2000);
        EXPECT_EQ(record.DurationMs, closed.DurationMs + 2000);
        EXPECT_EQ(record.PausedMs, closed.PausedMs + 700);
        EXPECT_EQ(record.Replay->size(), closed.Replay->size() + 3);
        EXPECT_EQ(
            record.Replay->at(closed.Replay->size()), (TGameEvent{closed.DurationMs + 300, TGameEventKind::Tick}));
        EXPECT_TRUE(ReplayGame(windowless.Glass, record).Matches);
    }

    // A program that went inside a pause: the pause ends where the game stopped, however long the program was gone.
    const TGameRecord interrupted = InterruptedAfter(game, inPause);
    const std::uint32_t stoppedAt = events[inPause - 1].TimeMs;
    TScratchDirectory directory;
    const std::filesystem::path history = HistoryFilePath(directory.Path());
    LeaveGameInProgress(directory.Path(), game.Record, inPause);
    const TFoundGames found = FindGamesInProgress(history);
    ASSERT_EQ(found.Interrupted, std::vector<TGameRecord>{interrupted}) << "the finding's record counts pauses alike";
    for (const TGameRecord& kept : {interrupted, ThroughItsLine(ReadHistoryFile(history).History.Games.at(0))}) {
        TWindowlessGlass windowless;
        TGameRecorder recorder;
        recorder.Continue(windowless.Glass, kept);
        EXPECT_EQ(recorder.Current().PausedMs, interrupted.PausedMs);
        EXPECT_EQ(recorder.Current().Replay->size(), inPause + 1);
        EXPECT_EQ(recorder.Current().Replay->back(), (TGameEvent{stoppedAt, TGameEventKind::PauseEnd}));
        recorder.PauseEnd(stoppedAt + 5000);
        const TGameRecord record = recorder.Finish(windowless.Glass, TGameEnd::Closed, stoppedAt + 2500);
        EXPECT_EQ(record.DurationMs, stoppedAt + 2500);
        EXPECT_EQ(record.PausedMs, interrupted.PausedMs);
        EXPECT_EQ(record.Replay->size(), inPause + 1) << "a pause's end outside a pause is no event";
    }
}

} // namespace
