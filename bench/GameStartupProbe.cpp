// The game as it starts for a player, with a probe that reports its first painted window (see FirstPaint.h);
// or, with the argument "idle", a running game left alone for ten seconds, reporting the CPU time it used; with
// "idle-pad", the same with SDL's virtual controller connected.

#include "FirstPaint.h"
#include "support/VirtualPad.h"
#include "ui/Application.h"
#include "ui/Gamepad.h"
#include "ui/GamepadPlay.h"
#include "ui/Program.h"
#include "ui/SDIMAIN.h"

#include <QTemporaryDir>

#include <cstring>
#include <optional>
#include <sys/resource.h>

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int Idle(const QTemporaryDir& resultsDir, bool withPad)
{
    QCoreApplication::setApplicationName(QStringLiteral("Брусвель"));
    brusvel::TSDIAppForm form(resultsDir.path().toStdString());
    if (!form.FormCreate())
        return 1;
    brusvel::TGamepad gamepad;
    brusvel::PlayWithGamepad(gamepad, form);
    std::optional<brusvel::testing::TVirtualPad> pad;
    if (withPad) {
        if (!gamepad.Start())
            return 1;
        pad.emplace();
    }
    form.show();
    gamepad.StartAfterFirstPaint(&form);
    double cpuAtStart = 0;
    QTimer::singleShot(1000, [&] {
        form.Button1Click();
        cpuAtStart = CpuSeconds();
        QTimer::singleShot(10'000, [&] {
            std::printf("%.6f %d\n", CpuSeconds() - cpuAtStart, form.GameForm.Timer1.Enabled() ? 1 : 0);
            QApplication::quit();
        });
    });
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const bool withPad = argc > 1 && std::strcmp(argv[1], "idle-pad") == 0;
    const bool idle = withPad || (argc > 1 && std::strcmp(argv[1], "idle") == 0);
    brusvel::TApplication application(argc, argv);
    QTemporaryDir resultsDir;
    if (idle)
        return Idle(resultsDir, withPad);
    TFirstPaint firstPaint;
    application.installEventFilter(&firstPaint);
    return brusvel::RunProgram(resultsDir.path().toStdString());
}
