#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace brusvel::testing {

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

// Runs check on the modal window that the next blocking call opens; armed before that call. A window that is still
// open afterwards is closed with its close box, so that a failed check ends the test instead of hanging it.
inline void OnNextModal(std::function<void(QWidget*)> check)
{
    QTimer::singleShot(0, [check = std::move(check)] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        QVERIFY(modal != nullptr);
        check(modal);
        if (modal && modal->isVisible())
            PressCloseBox(modal);
    });
}

// Top-level widgets of one class that are still alive: a window that freed itself is no longer among them.
template <typename Window> int LiveWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<Window*>(widget) != nullptr;
    return count;
}

} // namespace brusvel::testing
