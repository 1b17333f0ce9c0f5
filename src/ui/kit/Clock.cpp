#include "ui/kit/Clock.h"

#include <QTimer>

#include <algorithm>
#include <cassert>
#include <climits>

namespace brusvel {

TClock::TClock(TKind kind, QObject* parent) : QObject(parent)
{
    FElapsed.start();
    if (kind == TKind::Held)
        FHeldMs = 0;
}

TClock& TClock::Program()
{
    static TClock program(TKind::Running);
    return program;
}

qint64 TClock::NowMs() const
{
    return Held() ? FHeldMs : FElapsed.elapsed();
}

void TClock::Move(qint64 ms)
{
    assert(Held() && ms >= 0);
    FHeldMs += ms;
    emit Moved();
}

TClockTimer::TClockTimer(TClock& clock, QObject* parent) : QObject(parent), FClock(clock)
{
    if (FClock.Held()) {
        connect(&FClock, &TClock::Moved, this, &TClockTimer::Check);
        return;
    }
    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    // Coarse timers may fire a little early.
    FTimer->setTimerType(Qt::PreciseTimer);
    connect(FTimer, &QTimer::timeout, this, &TClockTimer::Check);
}

void TClockTimer::StartAt(qint64 atMs)
{
    FAtMs = std::max<qint64>(atMs, 0);
    if (FTimer)
        FTimer->start(int(std::clamp<qint64>(FAtMs - FClock.NowMs(), 0, INT_MAX)));
    else if (FClock.NowMs() >= FAtMs)
        // As a running timer would: in the event loop, never inside the caller.
        QTimer::singleShot(0, this, &TClockTimer::Check);
}

void TClockTimer::Stop()
{
    FAtMs = -1;
    if (FTimer)
        FTimer->stop();
}

void TClockTimer::Check()
{
    if (FAtMs < 0)
        return;
    if (FClock.NowMs() < FAtMs) {
        // A running timer woke a little early, or a held clock has not reached the time yet.
        if (FTimer)
            FTimer->start(int(std::min<qint64>(FAtMs - FClock.NowMs(), INT_MAX)));
        return;
    }
    FAtMs = -1;
    emit Timeout();
}

} // namespace brusvel
