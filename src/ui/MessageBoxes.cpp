#include "ui/MessageBoxes.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace brusvel {

void ShowMessage(QWidget* owner, const QString& title, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // The button says OK in every language. Named by Qt, it would say what Qt's translation or the desktop's
    // theme calls it, such as "&OK" with a shortcut mark, or "ОК" in Cyrillic letters.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    if (owner == nullptr || !owner->isVisible()) {
        box.adjustSize();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        box.move(screen.center() - box.rect().center());
    }
    box.exec();
}

} // namespace brusvel
