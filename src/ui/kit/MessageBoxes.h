#pragma once

#include <QMessageBox>

namespace brusvel {

// A modal box with one OK button and plain text (a name that looks like HTML stays text). Owned by owner and
// centred over it; centred on the screen when owner has never been shown, where Qt would put it in a corner.
void ShowMessage(QWidget* owner, const QString& title, const QString& text, QMessageBox::Icon icon);

// A modal question with the buttons Да and Нет, Да the default, shown as ShowMessage shows its box. True for Да;
// Escape and the close box answer Нет.
bool AskYesNo(QWidget* owner, const QString& title, const QString& question);

} // namespace brusvel
