#pragma once

#include <QApplication>

namespace brusvel {

// The application object with the one default handler of the program: an exception that escapes an event handler
// ends up here and is shown in a message box, and the program goes on. No exception crosses Qt's event loop.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an error message as the default handler does: error icon, the application title, plain text.
void ShowException(const QString& message);

} // namespace brusvel
