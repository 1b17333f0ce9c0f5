#include "ui/kit/MessageBoxes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace brusvel {

namespace {

struct TBoxWords {
    Q_DECLARE_TR_FUNCTIONS(brusvel::TBoxWords)
};

// Shows the box, modal, and returns the button that closed it.
QMessageBox::StandardButton Run(QMessageBox& box, QWidget* owner)
{
    box.setTextFormat(Qt::PlainText);
    if (owner == nullptr || !owner->isVisible()) {
        box.adjustSize();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        box.move(screen.center() - box.rect().center());
    }
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace

void ShowMessage(QWidget* owner, const QString& title, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    // The button says OK in every language. Named by Qt, it would say what Qt's translation or the desktop's
    // theme calls it, such as "&OK" with a shortcut mark, or "ОК" in Cyrillic letters.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    Run(box, owner);
}

bool AskYesNo(QWidget* owner, const QString& title, const QString& question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, owner);
    // The game's own words, as with OK: not the desktop theme's, nor shortcut marks that Qt's translation adds.
    box.button(QMessageBox::Yes)->setText(TBoxWords::tr("Да"));
    box.button(QMessageBox::No)->setText(TBoxWords::tr("Нет"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return Run(box, owner) == QMessageBox::Yes;
}

} // namespace brusvel
