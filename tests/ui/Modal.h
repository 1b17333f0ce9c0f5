#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <type_traits>
#include <utility>

namespace brusvel::testing {

// How long a test waits for a window or a repaint before it gives up. Qt's own default of five seconds is met on an
// idle machine but not always on a loaded one under the sanitizers; the wait ends as soon as the event comes.
inline constexpr int EventWaitMs = 120'000;

// Shows a window and waits until it is on screen and active, as the player finds the game's window at start.
inline void ShowActive(QWidget* window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, EventWaitMs));
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window, EventWaitMs));
}

// What the window system's close box does: a spontaneous close request on the native window.
inline void PressCloseBox(QWidget* window)
{
    window->windowHandle()->close();
}

// A key as the player presses it: through the native window to whatever has the focus there.
inline void PressKey(QWidget* window, Qt::Key key)
{
    QTest::keyClick(window->windowHandle(), key);
}

// Text typed into a widget one character at a time; unlike QTest::keyClicks it takes any character, Cyrillic too.
inline void Type(QWidget* widget, const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Runs check on the next visible modal window of class Window, then closes it with its close box if it is still
// open, so that a failed check ends the test instead of hanging it. Armed before the blocking call; it waits for
// the window, so it may also be armed for a window that a later call in the same flow opens.
template <typename Window = QWidget>
void OnNextModal(std::type_identity_t<std::function<void(Window*)>> check)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, check = std::move(check)] {
        QPointer<Window> modal = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (modal == nullptr || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        check(modal);
        if (modal && modal->isVisible())
            PressCloseBox(modal);
    });
    poll->start(5);
}

// Top-level widgets of one class that are still alive: a window that freed itself is no longer among them.
template <typename Window>
int LiveWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<Window*>(widget) != nullptr;
    return count;
}

} // namespace brusvel::testing
