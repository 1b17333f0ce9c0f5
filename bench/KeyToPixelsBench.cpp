// The time from a key press entering the application to the end of the repaint of the rectangle it changed, in
// the real main window on Qt's offscreen platform.

#include "ui/Application.h"
#include "ui/ImageView.h"
#include "ui/SDIMAIN.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

void KeyToPixels(benchmark::State& state)
{
    QTemporaryDir resultsDir;
    QCoreApplication::setApplicationName(QStringLiteral("Брусвель"));
    brusvel::TSDIAppForm form(resultsDir.path().toStdString());
    if (!form.FormCreate()) {
        state.SkipWithError("no cell size fits");
        return;
    }
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window never appeared");
        return;
    }
    form.Button1Click();
    // One tick lets the figure enter, the next brings every square into the glass, where it may shift.
    form.Timer1Timer();
    form.Timer1Timer();
    // The game runs, but no tick may move the figure while we measure.
    form.Timer1->stop();
    QCoreApplication::processEvents();

    TPaintCounter counter;
    form.ImageGlass->installEventFilter(&counter);
    bool right = true;
    for (auto _ : state) {
        const int paints = counter.Paints;
        QTest::keyClick(form.windowHandle(), right ? Qt::Key_Right : Qt::Key_Left);
        while (counter.Paints == paints)
            QCoreApplication::processEvents();
        right = !right;
    }
    if (counter.Paints < state.iterations())
        state.SkipWithError("a key press was not repainted");
    state.counters["repaints"] = counter.Paints;
}
BENCHMARK(KeyToPixels)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    brusvel::TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
