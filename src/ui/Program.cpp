#include "ui/Program.h"

#include "ui/SDIMAIN.h"

#include <QApplication>

namespace brusvel {

int RunProgram(const std::filesystem::path& resultsDirectory)
{
    QCoreApplication::setApplicationName(QStringLiteral("Брусвель"));
    TSDIAppForm form(resultsDirectory);
    // The message box has told the player; the status tells a launcher or a script that the game did not run.
    if (!form.FormCreate())
        return 1;
    form.show();
    return QApplication::exec();
}

} // namespace brusvel
