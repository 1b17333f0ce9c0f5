/*
 * Passes each event through a guard that turns an escaping exception into a modal message box.
 */
#include "ui/kit/Application.h"

#include "translation/Translation.h"
#include "ui/kit/MessageBoxes.h"

#include <exception>

namespace brusvel {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // The box runs an event loop of its own, so notify is entered again before this call
        // returns.
        ShowException(ErrorText(error));
    } catch (...) {
        ShowException(QCoreApplication::translate("brusvel::TApplication", "Неизвестная ошибка."));
    }
    return false;
}

void ShowException(const QString& message)
{
    ShowMessage(QApplication::activeWindow(), QCoreApplication::applicationName(), message, QMessageBox::Critical);
}

} // namespace brusvel
