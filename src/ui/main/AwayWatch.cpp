#include "ui/main/AwayWatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace brusvel {

TAwayWatch::TAwayWatch(QWidget* window, std::function<void()> onAway)
    : QObject(window)
    , FWindow(window)
    , FOnAway(std::move(onAway))
    , FGrace(new QTimer(this))
{
    FGrace->setSingleShot(true);
    FGrace->setInterval(GraceMs);
    connect(FGrace, &QTimer::timeout, this, &TAwayWatch::Away);
    // The state as signalled, not as read again later: a return to the application within the grace is what
    // cancels it.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TAwayWatch::ApplicationStateChanged);
    FWindow->installEventFilter(this);
}

bool TAwayWatch::Pending() const
{
    return FGrace->isActive();
}

void TAwayWatch::ApplicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive)
        FGrace->stop();
    else if (!FGrace->isActive())
        FGrace->start();
}

bool TAwayWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FWindow && event->type() == QEvent::WindowStateChange && FWindow->isMinimized())
        Away();
    return QObject::eventFilter(watched, event);
}

void TAwayWatch::Away()
{
    // A modal window opened straight from a state change would run its own event loop inside the window system's
    // notification; from the event loop it is an ordinary window.
    QMetaObject::invokeMethod(
        this, [this] { FOnAway(); }, Qt::QueuedConnection);
}

} // namespace brusvel
