/*
 * Plays recorded events again through PlayEvent and compares the answers with the stored ones. The
 * constructor and each Step put the replayer's own random source in place for their duration, and
 * that source carries the sequence from step to step. ReplayGame runs a record to its end and
 * checks its totals, while ShowTimes works on the times alone.
 */
#include "history/record/Replayer.h"

#include "game/GameStep.h"
#include "platform/Random.h"

#include <cassert>

namespace brusvel {

TReplayer::TReplayer(TGlass& glass, const std::vector<TGameEvent>& events, std::uint64_t seed)
    : FGlass(glass)
    , FEvents(events)
{
    // Must stand before the seeding and NewGame, so that both use FRandom.
    const TRandomScope scope(FRandom);
    RandSeed(seed);
    NewGame(glass);
}

bool TReplayer::Step()
{
    assert(!AtEnd());
    const TRandomScope scope(FRandom);
    const TGameEvent& event = FEvents[FNext++];
    // After the game ends nothing reaches the rules any more; a record that goes on is not this game.
    const bool running = FGlass.Form.Timer1.Enabled();
    // Once the game is over, the event is neither played nor counted in the tally.
    const bool same = running && PlayEvent(FGlass, event.Kind, FTally) == event.Accepted;
    // A pause event after the game's end still makes Step return false, but it does not count as
    // divergence, as pauses do not touch the rules.
    if (!same && !(event.Kind == TGameEventKind::PauseBegin || event.Kind == TGameEventKind::PauseEnd))
        FDiverged = true;
    return same;
}

TReplayOutcome ReplayGame(TGlass& glass, const TGameRecord& record)
{
    TReplayOutcome outcome;
    // Without a replay the totals stay zero, Matches stays false and the glass is left untouched.
    if (!record.Replay)
        return outcome;
    TReplayer replayer(glass, *record.Replay, record.Seed);
    while (!replayer.AtEnd())
        replayer.Step();
    outcome.Tally = replayer.Tally();
    outcome.Rows = glass.CountRow;
    outcome.Points = glass.Balls;
    outcome.Matches = !replayer.Diverged() && outcome.Tally.Figures == record.Figures &&
        outcome.Tally.KeyPresses == record.KeyPresses && outcome.Rows == record.Rows && outcome.Points == record.Points;
    return outcome;
}

std::vector<std::uint32_t> ShowTimes(const std::vector<TGameEvent>& events, bool withoutPauses)
{
    std::vector<std::uint32_t> times;
    times.reserve(events.size());
    std::uint32_t paused = 0;
    std::uint32_t pausedSince = 0;
    bool inPause = false;
    for (const TGameEvent& event : events) {
        if (withoutPauses && event.Kind == TGameEventKind::PauseBegin && !inPause) {
            inPause = true;
            pausedSince = event.TimeMs;
        } else if (withoutPauses && event.Kind == TGameEventKind::PauseEnd && inPause) {
            inPause = false;
            paused += event.TimeMs - pausedSince;
        }
        // An end event already has its own pause taken off. Times 800, begin 1000, end 4000 and
        // 4500 become 800, 1000, 1000 and 1500.
        times.push_back(event.TimeMs - paused);
    }
    return times;
}

} // namespace brusvel
