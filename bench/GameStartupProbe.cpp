// The game as it starts for a player, with a probe that reports its first painted window (see FirstPaint.h); or,
// with the argument "idle" or "idle-own-repeat", a running game left alone for ten seconds with the desktop's key
// repeat or the game's own, reporting the CPU time it used. It links what the game links and nothing more, SDL's
// library least of all, which the game loads only later.

#include "FirstPaint.h"
#include "IdleGame.h"
#include "ui/app/Program.h"
#include "ui/kit/Application.h"

#include <QTemporaryDir>

#include <cstring>

int main(int argc, char** argv)
{
    brusvel::TApplication application(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "idle") == 0)
        return IdleGame();
    if (argc > 1 && std::strcmp(argv[1], "idle-own-repeat") == 0)
        return IdleGame({}, true);
    QTemporaryDir resultsDir;
    TFirstPaint firstPaint;
    application.installEventFilter(&firstPaint);
    return brusvel::RunProgram(resultsDir.path().toStdString());
}
