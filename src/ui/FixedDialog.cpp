#include "ui/FixedDialog.h"

#include <QKeyEvent>
#include <QScreen>

namespace brusvel {

TFixedDialog::TFixedDialog(
    const char* name, const QString& title, QSize clientSize, int fontPixels, TPlace place, QWidget* parent)
    : QDialog(parent,
          Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
              Qt::WindowCloseButtonHint)
    , FPlace(place)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setFixedSize(clientSize);
    setBackgroundRole(QPalette::Button);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(fontPixels);
    setFont(arial);
    // move() also keeps Qt from centring the window on its parent when it is shown.
    if (FPlace == TPlace::TopLeftCorner)
        move(0, 0);
}

void TFixedDialog::showEvent(QShowEvent* event)
{
    if (FPlace == TPlace::CentredOnScreen) {
        // Centred frame and all; the frame is known only once the native window exists, just before showing.
        const QRect frame = frameGeometry();
        move(screen()->availableGeometry().center() - (frame.center() - frame.topLeft()));
    }
    QDialog::showEvent(event);
}

void TFixedDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape would reject the dialog; there is no cancel button, so the key is swallowed.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace brusvel
