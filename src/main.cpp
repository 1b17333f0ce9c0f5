#include "results/ResultsLocation.h"
#include "ui/Application.h"
#include "ui/Program.h"
#include "ui/StartupMessages.h"

int main(int argc, char** argv)
{
    brusvel::TStartupMessages startupMessages;
    brusvel::TApplication application(argc, argv);
    startupMessages.Release();
    // The application object has taken out Qt's own options, such as -platform; what is left is ours.
    return brusvel::RunCommandLine(QCoreApplication::arguments().mid(1), brusvel::ProgramResultsDirectory());
}
