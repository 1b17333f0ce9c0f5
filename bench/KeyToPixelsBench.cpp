// The time from a key press entering the application to the end of the repaint of the rectangle it changed, in
// the real main window on Qt's offscreen platform, with the desktop's key repeat and with the game's own; and the
// same from a controller's button, from the moment SDL is asked for it.

#include "support/VirtualPad.h"
#include "ui/app/GamepadPlay.h"
#include "ui/input/Gamepad.h"
#include "ui/kit/Application.h"
#include "ui/kit/ImageView.h"
#include "ui/main/SDIMAIN.h"
#include "ui/settings/SettingsStore.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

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

// Moves the figure left and right by whatever press makes one move, each time until the glass has repainted, under
// the player's settings.
void ToPixels(benchmark::State& state, brusvel::TGamepad* gamepad, const std::function<void(bool right)>& press,
    const brusvel::TPlayerSettings& settings = brusvel::TPlayerSettings::Defaults())
{
    QTemporaryDir resultsDir;
    QCoreApplication::setApplicationName(QStringLiteral("Брусвель"));
    brusvel::TSDIAppForm form(resultsDir.path().toStdString());
    if (!form.FormCreate()) {
        state.SkipWithError("no cell size fits");
        return;
    }
    if (!(settings == brusvel::TPlayerSettings::Defaults()) && form.Settings->Change(settings)) {
        state.SkipWithError("the settings were not kept");
        return;
    }
    if (gamepad)
        brusvel::PlayWithGamepad(*gamepad, form);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window never appeared");
        return;
    }
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form)) {
        state.SkipWithError("the window never became active");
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
        press(right);
        while (counter.Paints == paints)
            QCoreApplication::processEvents();
        right = !right;
    }
    if (counter.Paints < state.iterations())
        state.SkipWithError("a press was not repainted");
    state.counters["repaints"] = counter.Paints;
}

// A press and its release, which under the game's own repeat also starts and stops the wait for the first repeat.
void KeysToPixels(benchmark::State& state, const brusvel::TPlayerSettings& settings)
{
    QWindow* window = nullptr;
    ToPixels(
        state, nullptr,
        [&window](bool right) {
            if (!window)
                window = QGuiApplication::focusWindow();
            QTest::keyClick(window, right ? Qt::Key_Right : Qt::Key_Left);
        },
        settings);
}

void KeyToPixels(benchmark::State& state)
{
    KeysToPixels(state, brusvel::TPlayerSettings::Defaults());
}

void KeyToPixelsOwnRepeat(benchmark::State& state)
{
    brusvel::TPlayerSettings settings = brusvel::TPlayerSettings::Defaults();
    settings.Repeat.Own = true;
    KeysToPixels(state, settings);
}

// A shift with the landing shadow on also moves the shadow.
void KeyToPixelsShadow(benchmark::State& state)
{
    brusvel::TPlayerSettings settings = brusvel::TPlayerSettings::Defaults();
    settings.Shadow = true;
    KeysToPixels(state, settings);
}

void ButtonToPixels(benchmark::State& state)
{
    brusvel::TGamepad gamepad;
    if (!gamepad.Start()) {
        state.SkipWithError("SDL's controllers did not start");
        return;
    }
    brusvel::testing::TVirtualPad pad;
    gamepad.Pump();
    if (gamepad.Controllers() != 1) {
        state.SkipWithError("no virtual controller");
        return;
    }
    ToPixels(state, &gamepad, [&](bool right) {
        const int button = right ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        pad.Set(button, true);
        gamepad.Pump();
        pad.Set(button, false);
        gamepad.Pump();
    });
}
BENCHMARK(KeyToPixels)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyToPixelsOwnRepeat)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyToPixelsShadow)->Unit(benchmark::kMicrosecond);
BENCHMARK(ButtonToPixels)->Unit(benchmark::kMicrosecond);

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
