#include "ui/input/PadRepeat.h"

#include "ui/kit/Clock.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>

namespace brusvel {

TPadRepeat::TPadRepeat(TClock& clock, QObject* parent)
    : QObject(parent)
    , FClock(clock)
    , FTimer(new TClockTimer(clock, this))
{
    connect(FTimer, &TClockTimer::Timeout, this, &TPadRepeat::Due);
}

int TPadRepeat::IntervalMs()
{
    const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    return rate > 0 ? std::max(1, 1000 / rate) : 1000 / 30;
}

void TPadRepeat::Hold()
{
    FNextMs = FClock.NowMs() + DelayMs;
    FTimer->StartAt(FNextMs);
}

void TPadRepeat::Release()
{
    FNextMs = -1;
    FTimer->Stop();
}

void TPadRepeat::Due()
{
    // A repeat may open a window whose own loop takes the release or a new press; each turn asks again.
    while (FNextMs >= 0 && FClock.NowMs() >= FNextMs) {
        FNextMs += IntervalMs();
        emit Repeated();
    }
    if (FNextMs >= 0)
        FTimer->StartAt(FNextMs);
}

} // namespace brusvel
