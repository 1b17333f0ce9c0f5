#include "ui/ReplayPlayer.h"

#include <QTimer>

#include <algorithm>
#include <cassert>
#include <climits>

namespace brusvel {

TReplayPlayer::TReplayPlayer(TGlass& glass, TGameRecord record, QObject* parent)
    : QObject(parent)
    , FGlass(glass)
    , FRecord(std::move(record))
    , FNextEvent(new QTimer(this))
{
    assert(FRecord.Replay);
    FShowTimes = ShowTimes(*FRecord.Replay, false);
    FNextEvent->setSingleShot(true);
    FNextEvent->setTimerType(Qt::PreciseTimer);
    connect(FNextEvent, &QTimer::timeout, this, &TReplayPlayer::PlayDue);
}

void TReplayPlayer::Start()
{
    FReplayer.emplace(FGlass, *FRecord.Replay, FRecord.Seed);
    FClock.start();
    PlayDue();
}

void TReplayPlayer::PlayDue()
{
    // Everything whose time has come is played at once: a late timer catches up instead of slowing the game.
    const qint64 now = FClock.elapsed();
    while (!FReplayer->AtEnd() && FShowTimes[FReplayer->Played()] <= now)
        FReplayer->Step();
    if (!FReplayer->AtEnd())
        FNextEvent->start(int(std::min<qint64>(FShowTimes[FReplayer->Played()] - now, INT_MAX)));
}

} // namespace brusvel
