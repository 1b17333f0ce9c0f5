#include "ui/Application.h"
#include "ui/Program.h"

#include <QFile>

int main(int argc, char** argv)
{
    brusvel::TApplication application(argc, argv);
    // The results file lives beside the executable.
    return brusvel::RunProgram(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}
