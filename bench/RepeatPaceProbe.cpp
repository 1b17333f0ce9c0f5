// How punctually the game's own key repeat moves a held figure beside a running game: Right is held down in the real
// main window, on the program's clock, while the game's timer ticks, and every repeat's moment is taken as it ends.
// The repeats are due on a fixed grid (the delay, then every interval), so a repeat's lateness is how far it falls
// behind the grid's earliest-kept line. Prints the count, the median, the 99th percentile and the largest lateness
// in milliseconds.

#include "ui/input/KeyRepeat.h"
#include "ui/kit/Application.h"
#include "ui/kit/Clock.h"
#include "ui/main/SDIMAIN.h"
#include "ui/settings/SettingsStore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int DelayMs = 100;
constexpr int IntervalMs = 30;
// Each round holds the key this long, then lets it go; a new game starts for the next round, so that the figures
// never fill the glass.
constexpr int HoldMs = 6'000;
constexpr int Rounds = 5;

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    brusvel::TApplication application(argc, argv);
    QTemporaryDir resultsDir;
    QCoreApplication::setApplicationName(QStringLiteral("Брусвель"));
    brusvel::TSDIAppForm form(resultsDir.path().toStdString());
    if (!form.FormCreate())
        return 1;
    brusvel::TPlayerSettings settings = brusvel::TPlayerSettings::Defaults();
    settings.Repeat = {true, DelayMs, IntervalMs, std::nullopt};
    if (form.Settings->Change(settings))
        return 1;
    form.show();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form))
        return 1;
    auto* repeater = form.findChild<brusvel::TKeyRepeater*>();
    auto* timer = repeater ? repeater->findChild<brusvel::TClockTimer*>() : nullptr;
    if (!timer)
        return 1;

    QElapsedTimer elapsed;
    elapsed.start();
    std::vector<double> lateness;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<double> repeatsMs;
        // Connected after the repeater's own handler: each moment is taken once the move is done.
        const auto connection = QObject::connect(
            timer, &brusvel::TClockTimer::Timeout, [&] { repeatsMs.push_back(double(elapsed.nsecsElapsed()) / 1e6); });
        form.Button1Click();
        QWindow* window = form.windowHandle();
        QTest::keyPress(window, Qt::Key_Right);
        // The event loop itself, not QTest::qWait, which sleeps between its turns and would make every repeat late.
        QEventLoop hold;
        QTimer::singleShot(HoldMs, Qt::PreciseTimer, &hold, &QEventLoop::quit);
        hold.exec();
        QTest::keyRelease(window, Qt::Key_Right);
        QObject::disconnect(connection);
        if (repeatsMs.size() < 2)
            return 1;
        // The grid's line through each repeat, and the earliest of them as the line the repeats were due on.
        std::vector<double> offsets;
        for (const double at : repeatsMs) {
            const double step = std::round((at - repeatsMs.front()) / IntervalMs);
            offsets.push_back(at - step * IntervalMs);
        }
        const double due = *std::min_element(offsets.begin(), offsets.end());
        for (const double offset : offsets)
            lateness.push_back(offset - due);
    }
    std::printf("%zu %.3f %.3f %.3f\n", lateness.size(), Percentile(lateness, 0.5), Percentile(lateness, 0.99),
        *std::max_element(lateness.begin(), lateness.end()));
    return 0;
}
