/*
 * Builds the record of one game while it is played. Start or Continue opens the record, Play
 * passes each event through the rules before storing it with their answer, and Finish moves the
 * record out. Pauses skip the rules and are tracked by FPausedSince, which is set only while a
 * pause is open.
 */
#include "history/record/GameRecorder.h"

#include "game/GameStep.h"
#include "history/record/Replayer.h"
#include "platform/Random.h"

#include <algorithm>
#include <cassert>

namespace brusvel {

void TGameRecorder::Start(TGlass& glass, std::int64_t startUtcMs)
{
    // The order matters: a replay seeds its source and then calls NewGame, so the same figures
    // come only if nothing draws between the two here.
    const std::uint64_t seed = RandomSeed();
    RandSeed(seed);
    NewGame(glass);
    FRecord.emplace();
    FRecord->StartUtcMs = startUtcMs;
    FRecord->Seed = seed;
    // A game of a few hundred figures takes some thousands of events; growing from there is rare.
    FRecord->Replay.emplace().reserve(8192);
    FTally = {};
    FPausedSince.reset();
}

void TGameRecorder::Continue(TGlass& glass, TGameRecord game)
{
    // The game must have a replay. This reference points into it, so game is moved from only after
    // the last use of events.
    const std::vector<TGameEvent>& events = *game.Replay;
    TReplayer replayer(glass, events, game.Seed);
    while (!replayer.AtEnd())
        replayer.Step();
    assert(!replayer.Diverged() && glass.Form.Timer1.Enabled());
    ContinueRandom(replayer.Random());
    FTally = replayer.Tally();
    // Searching from the back, the latest pause event decides: a begin there means that the pause
    // was never closed.
    const auto lastPause = std::find_if(events.rbegin(), events.rend(), [](const TGameEvent& event) {
        return event.Kind == TGameEventKind::PauseBegin || event.Kind == TGameEventKind::PauseEnd;
    });
    FPausedSince.reset();
    if (lastPause != events.rend() && lastPause->Kind == TGameEventKind::PauseBegin)
        FPausedSince = lastPause->TimeMs;
    const std::uint32_t continuedAtMs = game.DurationMs;
    FRecord = std::move(game);
    // Needs FRecord and FPausedSince already set. With a pause begun at 7000 and a duration of
    // 9000, it adds 2000 to PausedMs and appends a PauseEnd at 9000.
    PauseEnd(continuedAtMs);
}

bool TGameRecorder::Play(TGlass& glass, TGameEventKind kind, std::uint32_t timeMs)
{
    const bool accepted = PlayEvent(glass, kind, FTally);
    if (FRecord)
        Add(kind, accepted, timeMs);
    return accepted;
}

void TGameRecorder::PauseBegin(std::uint32_t timeMs)
{
    if (!FRecord || FPausedSince)
        return;
    FPausedSince = timeMs;
    Add(TGameEventKind::PauseBegin, true, timeMs);
}

void TGameRecorder::PauseEnd(std::uint32_t timeMs)
{
    if (!FRecord || !FPausedSince)
        return;
    // A time before the pause's begin would wrap the unsigned subtraction below.
    timeMs = std::max(timeMs, *FPausedSince);
    FRecord->PausedMs += timeMs - *FPausedSince;
    FPausedSince.reset();
    Add(TGameEventKind::PauseEnd, true, timeMs);
}

TGameRecord TGameRecorder::Finish(const TGlass& glass, TGameEnd end, std::uint32_t timeMs)
{
    // Comes before the record is moved out, because it may still add to PausedMs and the events.
    PauseEnd(timeMs);
    TGameRecord record = std::move(*FRecord);
    FRecord.reset();
    record.End = end;
    record.Figures = FTally.Figures;
    record.KeyPresses = FTally.KeyPresses;
    record.Rows = glass.CountRow;
    record.Points = glass.Balls;
    // The game never ends before its last event: a timeMs of 5000 after an event at 5010 gives
    // 5010.
    record.DurationMs = std::max(timeMs, record.Replay->empty() ? 0 : record.Replay->back().TimeMs);
    return record;
}

void TGameRecorder::Add(TGameEventKind kind, bool accepted, std::uint32_t timeMs)
{
    std::vector<TGameEvent>& events = *FRecord->Replay;
    // Time never runs backwards in a replay, whatever the clock that fed it did.
    if (!events.empty())
        timeMs = std::max(timeMs, events.back().TimeMs);
    events.push_back({timeMs, kind, accepted});
}

} // namespace brusvel
