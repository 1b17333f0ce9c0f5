/*
 * The replay's position is computed, not counted: the game time at the last base point plus the
 * clock time since then, multiplied by the speed. PlayDue carries out the events that are due and
 * sets one timer for the next. Start must come before the other controls, as it creates the
 * replayer that PlayDue uses.
 */
#include "ui/glass/ReplayPlayer.h"

#include "ui/kit/Clock.h"

#include <QTimer>

#include <algorithm>
#include <cassert>
#include <iterator>

namespace brusvel {

namespace {

// How often the time shown moves while the replay runs: often enough to read as a running clock.
constexpr int ShowPositionMs = 250;

} // namespace

TReplayPlayer::TReplayPlayer(TGlass& glass, TGameRecord record, TClock& clock, QObject* parent)
    : QObject(parent)
    , FGlass(glass)
    , FRecord(std::move(record))
    , FClock(clock)
    , FNextEvent(new TClockTimer(clock, this))
    , FShowPosition(new QTimer(this))
{
    assert(FRecord.Replay);
    FShowTimes = ShowTimes(*FRecord.Replay, false);
    connect(FNextEvent, &TClockTimer::Timeout, this, &TReplayPlayer::PlayDue);
    FShowPosition->setInterval(ShowPositionMs);
    connect(FShowPosition, &QTimer::timeout, this, &TReplayPlayer::Changed);
}

void TReplayPlayer::Start()
{
    FReplayer.emplace(FGlass, *FRecord.Replay, FRecord.Seed);
    FBaseMs = 0;
    FPaused = false;
    FBaseAtMs = FClock.NowMs();
    PlayDue();
}

std::uint32_t TReplayPlayer::ShownMs() const
{
    // Once the last event is played the full length is shown, even if the recorded duration runs
    // on beyond that event.
    if (AtEnd())
        return LengthMs();
    if (FPaused || !FReplayer)
        return FBaseMs;
    // From a base of 10000 ms, 500 ms of clock at speed 4 gives 12000.
    const qint64 now = FBaseMs + Elapsed() * Speed();
    return std::uint32_t(std::min<qint64>(now, LengthMs()));
}

std::uint32_t TReplayPlayer::LengthMs() const
{
    const std::uint32_t lastEvent = FShowTimes.empty() ? 0 : FShowTimes.back();
    return std::max(FRecord.DurationMs, lastEvent);
}

void TReplayPlayer::Rebase()
{
    // The position is taken before the origin moves and before callers change speed or pause, so
    // time already run counts at the old speed.
    FBaseMs = ShownMs();
    FBaseAtMs = FClock.NowMs();
}

qint64 TReplayPlayer::Elapsed() const
{
    return FClock.NowMs() - FBaseAtMs;
}

void TReplayPlayer::Faster()
{
    Rebase();
    FSpeedIndex = std::min<int>(FSpeedIndex + 1, int(std::size(Speeds)) - 1);
    PlayDue();
}

void TReplayPlayer::Slower()
{
    Rebase();
    FSpeedIndex = std::max(FSpeedIndex - 1, 0);
    PlayDue();
}

void TReplayPlayer::SetPaused(bool paused)
{
    if (paused == FPaused)
        return;
    Rebase();
    FPaused = paused;
    PlayDue();
}

void TReplayPlayer::PlayDue()
{
    // Everything whose time has come is played at once: a late timer catches up instead of slowing the game.
    const std::uint32_t now = ShownMs();
    while (!FReplayer->AtEnd() && FShowTimes[FReplayer->Played()] <= now)
        FReplayer->Step();
    if (!FReplayer->AtEnd() && !FPaused) {
        // Rounded up so that the timer never fires early: 10 ms of game time at speed 4 waits 3
        // ms, not 2.
        const qint64 wait = (qint64(FShowTimes[FReplayer->Played()]) - now + Speed() - 1) / Speed();
        FNextEvent->StartAt(FClock.NowMs() + wait);
        FShowPosition->start();
    } else {
        FNextEvent->Stop();
        FShowPosition->stop();
    }
    emit Changed();
}

} // namespace brusvel
