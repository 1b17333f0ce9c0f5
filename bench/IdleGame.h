#pragma once

// A running game left alone for ten seconds at its first speed: prints the CPU time it used and whether the game
// still runs. attach, when given, connects controllers to the started gamepad before the window shows; without it
// the gamepad starts after the first paint, as the game's does. ownRepeat plays with the game's own key repeat, which
// must cost nothing while no key is held.

#include "ui/app/GamepadPlay.h"
#include "ui/input/Gamepad.h"
#include "ui/main/SDIMAIN.h"
#include "ui/settings/SettingsStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <sys/resource.h>

inline double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline int IdleGame(const std::function<bool(brusvel::TGamepad&)>& attach = {}, bool ownRepeat = false)
{
    QTemporaryDir resultsDir;
    QCoreApplication::setApplicationName(QStringLiteral("Брусвель"));
    brusvel::TSDIAppForm form(resultsDir.path().toStdString());
    if (!form.FormCreate())
        return 1;
    if (ownRepeat) {
        brusvel::TPlayerSettings settings = brusvel::TPlayerSettings::Defaults();
        settings.Repeat.Own = true;
        if (form.Settings->Change(settings))
            return 1;
    }
    brusvel::TGamepad gamepad;
    brusvel::PlayWithGamepad(gamepad, form);
    if (attach && !attach(gamepad))
        return 1;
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
