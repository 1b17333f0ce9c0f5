/*
 * Plays recorded events on the glass by comparing their show times with a clock position. That
 * position is a base plus the elapsed time multiplied by the speed, so every change of speed or
 * pause first folds the elapsed time into the base. PlayDue then carries out what has come due and
 * arms a single-shot timer for the next event, whose timeout leads back to PlayDue.
 */
#include "ui/ReplayPlayer.h"

#include <QTimer>

#include <algorithm>
#include <cassert>
#include <climits>
#include <iterator>

namespace brusvel {

namespace {

// How often the time shown moves while the replay runs: often enough to read as a running clock.
constexpr int ShowPositionMs = 250;

} // namespace

TReplayPlayer::TReplayPlayer(TGlass& glass, TGameRecord record, QObject* parent)
    : QObject(parent)
    , FGlass(glass)
    , FRecord(std::move(record))
    , FNextEvent(new QTimer(this))
    , FShowPosition(new QTimer(this))
{
    assert(FRecord.Replay);
    FShowTimes = ShowTimes(*FRecord.Replay, false);
    FNextEvent->setSingleShot(true);
    FNextEvent->setTimerType(Qt::PreciseTimer);
    connect(FNextEvent, &QTimer::timeout, this, &TReplayPlayer::PlayDue);
    FShowPosition->setInterval(ShowPositionMs);
    connect(FShowPosition, &QTimer::timeout, this, &TReplayPlayer::Changed);
}

void TReplayPlayer::Start()
{
    FReplayer.emplace(FGlass, *FRecord.Replay, FRecord.Seed);
    FBaseMs = 0;
    FPaused = false;
    RestartClock();
    PlayDue();
}

std::uint32_t TReplayPlayer::ShownMs() const
{
    if (AtEnd())
        return LengthMs();
    if (FPaused || !FClock.isValid())
        return FBaseMs;
    // Widened to 64 bits and capped, so a late timer never shows a position past the end.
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
    FBaseMs = ShownMs();
    RestartClock();
}

void TReplayPlayer::RestartClock()
{
    FClock.start();
    if (FHeldElapsed)
        FHeldElapsed = 0;
}

qint64 TReplayPlayer::Elapsed() const
{
    return FHeldElapsed ? *FHeldElapsed : FClock.elapsed();
}

void TReplayPlayer::HoldClock()
{
    Rebase();
    FHeldElapsed = 0;
    if (FReplayer)
        PlayDue();
}

void TReplayPlayer::MoveHeldClock(std::uint32_t ms)
{
    assert(FHeldElapsed && FReplayer);
    *FHeldElapsed += ms;
    PlayDue();
}

void TReplayPlayer::Faster()
{
    // Must come before the index changes, since ShownMs multiplies by the current speed: 1000 ms
    // run at 1× would otherwise jump to 2000 at 2×.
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
    // A held clock moves only when a test moves it.
    const bool running = !FReplayer->AtEnd() && !FPaused && !FHeldElapsed;
    if (running) {
        // Rounded up so that the timer doesn't fire before the event is due: 699 ms of game time
        // at 4× waits 175 ms, as 174 would reach only 696.
        const qint64 wait = (qint64(FShowTimes[FReplayer->Played()]) - now + Speed() - 1) / Speed();
        FNextEvent->start(int(std::min<qint64>(wait, INT_MAX)));
        FShowPosition->start();
    } else {
        FNextEvent->stop();
        FShowPosition->stop();
    }
    emit Changed();
}

} // namespace brusvel
