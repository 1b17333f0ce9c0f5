#include "results/ResultsLocation.h"
#include "ui/Application.h"
#include "ui/Program.h"
#include "ui/StartupMessages.h"

int main(int argc, char** argv)
{
    brusvel::TStartupMessages startupMessages;
    brusvel::TApplication application(argc, argv);
    startupMessages.Release();
    return brusvel::RunProgram(brusvel::ProgramResultsDirectory());
}
