#include "ui/MessageBoxes.h"

#include <QGuiApplication>
#include <QScreen>

namespace brusvel {

void ShowMessage(QWidget* owner, const QString& title, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    if (owner == nullptr || !owner->isVisible()) {
        box.adjustSize();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        box.move(screen.center() - box.rect().center());
    }
    box.exec();
}

} // namespace brusvel
