#pragma once

#include "Modal.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTest>

namespace brusvel::testing {

// What every fixed secondary window must be: its name and caption, a client size the player cannot change, a close
// box but no minimise or maximise box, freeing itself when closed, and its Arial font. A failed check ends only
// this function: callers stop on QTest::currentTestFailed().
inline void CheckFixedDialog(
    const QDialog& window, const QString& name, const QString& title, QSize size, int fontPixels)
{
    QCOMPARE(window.objectName(), name);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.size(), size);
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window.font().family(), QStringLiteral("Arial"));
    QCOMPARE(window.font().pixelSize(), fontPixels);
}

// Escape as it comes from the window system and as it comes straight to the dialog; true if the open modal window
// is still open after both, as it must be without a cancel button.
inline bool StaysOpenOnEscape(QWidget* modal)
{
    PressKey(modal, Qt::Key_Escape);
    QTest::keyClick(modal, Qt::Key_Escape);
    QCoreApplication::processEvents();
    return modal->isVisible();
}

} // namespace brusvel::testing
