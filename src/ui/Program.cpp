#include "ui/Program.h"

#include "ui/SDIMAIN.h"

#include <QApplication>

namespace brusvel {

int RunProgram(const std::filesystem::path& resultsDirectory)
{
    QCoreApplication::setApplicationName(QStringLiteral("Брусвель"));
    TSDIAppForm form(resultsDirectory);
    if (!form.FormCreate())
        return 0;
    form.show();
    return QApplication::exec();
}

} // namespace brusvel
