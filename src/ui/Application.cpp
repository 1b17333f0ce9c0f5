/*
 * Catches exceptions that escape an event handler and shows them in a message box, because Qt does
 * not support throwing them through its event loop.
 */
#include "ui/Application.h"

#include "ui/MessageBoxes.h"

#include <exception>

namespace brusvel {

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Неизвестная ошибка."));
    }
    // After an exception the event counts as not handled.
    return false;
}

void ShowException(const QString& message)
{
    ShowMessage(QApplication::activeWindow(), QCoreApplication::applicationName(), message, QMessageBox::Critical);
}

} // namespace brusvel
