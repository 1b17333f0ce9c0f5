#include "platform/FileLocations.h"
#include "translation/Translation.h"
#include "ui/app/Program.h"
#include "ui/app/StartupMessages.h"
#include "ui/kit/Application.h"

int main(int argc, char** argv)
{
    // Chosen first: the line that says no display can be reached may be the first thing the player reads.
    brusvel::TTranslation translation;
    brusvel::TStartupMessages startupMessages(
        translation.Translate(brusvel::NoDisplayContext, brusvel::NoDisplayMessage));
    brusvel::TApplication application(argc, argv);
    startupMessages.Release();
    translation.Install();
    // The application object has taken out Qt's own options, such as -platform; what is left is ours.
    return brusvel::RunCommandLine(QCoreApplication::arguments().mid(1), brusvel::ProgramResultsDirectory());
}
