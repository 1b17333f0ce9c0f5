#include "ui/kit/FixedWindow.h"

#include <QScreen>

namespace brusvel {

TFixedWindow::TFixedWindow(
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

void TFixedWindow::showEvent(QShowEvent* event)
{
    if (FPlace == TPlace::CentredOnScreen) {
        // Centred frame and all; the frame is known only once the native window exists, just before showing.
        const QRect frame = frameGeometry();
        move(screen()->availableGeometry().center() - (frame.center() - frame.topLeft()));
    }
    QDialog::showEvent(event);
}

} // namespace brusvel
