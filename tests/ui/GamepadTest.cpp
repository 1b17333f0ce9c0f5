#include "ui/input/Gamepad.h"
#include "HeldWindow.h"
#include "history/record/Replayer.h"
#include "platform/Random.h"
#include "support/VirtualPad.h"
#include "ui/app/GamepadPlay.h"
#include "ui/dialogs/EditName.h"
#include "ui/dialogs/TableResults.h"
#include "ui/glass/ReplayPlayer.h"
#include "ui/glass/ReplayWindow.h"
#include "ui/kit/Application.h"
#include "ui/kit/Clock.h"
#include "ui/kit/ImageView.h"
#include "ui/settings/KeyField.h"
#include "ui/settings/SettingsStore.h"
#include "ui/settings/SettingsWindow.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using namespace brusvel;
using brusvel::testing::EventWaitMs;
using brusvel::testing::OnNextModal;
using brusvel::testing::PressCloseBox;
using brusvel::testing::PressKey;
using brusvel::testing::ShowActive;
using brusvel::testing::TVirtualPad;
using brusvel::testing::Type;

namespace {

// What a move shows: the settled squares and the falling figure, in the picture on screen.
struct TShown {
    QImage Glass;
    std::vector<TPoint> Figure;
    bool operator==(const TShown&) const = default;
};

TShown ShownIn(TSDIAppForm& form)
{
    const auto cells = form.Glass->Figure->Cells();
    return {form.ImageGlass->grab().toImage(), {cells.begin(), cells.end()}};
}

// A press on the pad: SDL's stick held to one side, or a button down and up again.
struct TPadPress {
    int Button = -1;
    Sint16 X = 0;
    Sint16 Y = 0;
};

// How a held direction ends.
enum class TPadEnd { LetGo, OtherButton, Unplugged };

// What the pad is doing as it goes.
enum class TUnplugging { ButtonHeld, StickHeld, AnotherPadStays, BackBeforeRead };

} // namespace

Q_DECLARE_METATYPE(TPadPress)
Q_DECLARE_METATYPE(TPadEnd)
Q_DECLARE_METATYPE(TUnplugging)

class GamepadTest : public QObject, brusvel::testing::THeldWindow {
    Q_OBJECT

    // The gamepad's clock stands still but when a test moves it, so no direction repeats unless a test means it to.
    TClock PadClock{TClock::TKind::Held};
    std::unique_ptr<TGamepad> Gamepad;
    std::unique_ptr<TVirtualPad> Pad;

    void OpenPlayedWindow()
    {
        OpenWindow();
        PlayWithGamepad(*Gamepad, *Form);
    }

    // The same game every time, its first figure in the glass.
    void StartSeededGame()
    {
        RandSeed(20);
        StartHeldGame();
    }

    void Press(const TPadPress& press)
    {
        if (press.Button >= 0) {
            Pad->Set(press.Button, true);
            Gamepad->Pump();
            Pad->Set(press.Button, false);
        } else {
            Pad->Stick(press.X, press.Y);
            Gamepad->Pump();
            Pad->Stick(0, 0);
        }
        Gamepad->Pump();
    }

    void PressButton(int button) { Press(TPadPress{button}); }

    // A press as the player's pad gives it, read by the game's own wakeups from its event loop: down until the game
    // has read it down, then up until it has read it up.
    void PressThroughLoop(int button)
    {
        HoldThroughLoop(button, true);
        HoldThroughLoop(button, false);
    }

    void HoldThroughLoop(int button, bool down)
    {
        Pad->Set(button, down);
        QTRY_COMPARE_WITH_TIMEOUT(Pad->Read(button), down, EventWaitMs);
    }

    // Keys and pad buttons rebound: the shifts on A and D (and Right), X and the left shoulder for the shifts, the
    // right shoulder drops, the d-pad's left turns and Y does nothing.
    void UseReboundSettings(const TKeyRepeat& repeat = {})
    {
        TPlayerSettings settings = TPlayerSettings::Defaults();
        settings.Keys[int(ActionOf(TMove::Left))] = {Qt::Key_A, 0};
        settings.Keys[int(ActionOf(TMove::Right))] = {Qt::Key_D, Qt::Key_Right};
        settings.PadActions[int(TPadButton::X)] = ActionOf(TMove::Left);
        settings.PadActions[int(TPadButton::LeftShoulder)] = ActionOf(TMove::Right);
        settings.PadActions[int(TPadButton::RightShoulder)] = ActionOf(TMove::Drop);
        settings.PadActions[int(TPadButton::DPadLeft)] = ActionOf(TMove::Turn);
        settings.PadActions[int(TPadButton::Y)] = std::nullopt;
        settings.Repeat = repeat;
        QVERIFY(!Form->Settings->Change(settings));
    }

    // A box or window comes up and the window system gives it the focus, before the player can press anything in
    // it.
    static void WaitForFocus(QWidget* window)
    {
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), window->windowHandle(), EventWaitMs);
    }

private slots:
    void initTestCase()
    {
        Gamepad = std::make_unique<TGamepad>(PadClock);
        QVERIFY(Gamepad->Start());
    }

    void cleanupTestCase() { Gamepad.reset(); }

    void init()
    {
        NewResultsDir();
        Pad = std::make_unique<TVirtualPad>();
        QVERIFY2(Pad->Plugged(), SDL_GetError());
        Gamepad->Pump();
        QCOMPARE(Gamepad->Controllers(), 1);
        OpenPlayedWindow();
    }

    void cleanup()
    {
        Form.reset();
        Pad.reset();
        Gamepad->Pump();
        ResultsDir.reset();
    }

    void eachButtonPlaysAsItsKey_data()
    {
        QTest::addColumn<TPadPress>("press");
        QTest::addColumn<int>("key");
        QTest::newRow("d-pad left") << TPadPress{SDL_CONTROLLER_BUTTON_DPAD_LEFT} << int(Qt::Key_Left);
        QTest::newRow("d-pad right") << TPadPress{SDL_CONTROLLER_BUTTON_DPAD_RIGHT} << int(Qt::Key_Right);
        QTest::newRow("d-pad up") << TPadPress{SDL_CONTROLLER_BUTTON_DPAD_UP} << int(Qt::Key_Up);
        QTest::newRow("d-pad down") << TPadPress{SDL_CONTROLLER_BUTTON_DPAD_DOWN} << int(Qt::Key_Down);
        QTest::newRow("A") << TPadPress{SDL_CONTROLLER_BUTTON_A} << int(Qt::Key_Space);
        QTest::newRow("B") << TPadPress{SDL_CONTROLLER_BUTTON_B} << int(Qt::Key_Up);
        QTest::newRow("Y") << TPadPress{SDL_CONTROLLER_BUTTON_Y} << int(Qt::Key_Up);
        QTest::newRow("stick left") << TPadPress{-1, -32768, 3000} << int(Qt::Key_Left);
        QTest::newRow("stick right") << TPadPress{-1, 32767, -3000} << int(Qt::Key_Right);
        QTest::newRow("stick up") << TPadPress{-1, 2000, -30000} << int(Qt::Key_Up);
        QTest::newRow("stick down") << TPadPress{-1, -2000, 30000} << int(Qt::Key_Down);
    }

    void eachButtonPlaysAsItsKey()
    {
        QFETCH(TPadPress, press);
        QFETCH(int, key);
        StartSeededGame();
        const TShown before = ShownIn(*Form);
        PressKey(Form.get(), Qt::Key(key));
        const TShown byKey = ShownIn(*Form);
        QVERIFY(byKey != before);

        Form.reset();
        OpenPlayedWindow();
        StartSeededGame();
        QCOMPARE(ShownIn(*Form), before);
        Press(press);
        QCOMPARE(ShownIn(*Form), byKey);
    }

    // In a game a button plays the first key of the action that the settings give it.
    void eachButtonPlaysAsTheSettingsSay_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("X, shift left") << int(SDL_CONTROLLER_BUTTON_X) << int(Qt::Key_A);
        QTest::newRow("left shoulder, shift right") << int(SDL_CONTROLLER_BUTTON_LEFTSHOULDER) << int(Qt::Key_D);
        QTest::newRow("right shoulder, drop") << int(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) << int(Qt::Key_Space);
        QTest::newRow("d-pad left, turn") << int(SDL_CONTROLLER_BUTTON_DPAD_LEFT) << int(Qt::Key_Up);
        QTest::newRow("Y, nothing") << int(SDL_CONTROLLER_BUTTON_Y) << 0;
    }

    void eachButtonPlaysAsTheSettingsSay()
    {
        QFETCH(int, button);
        QFETCH(int, key);
        UseReboundSettings();
        StartSeededGame();
        const TShown before = ShownIn(*Form);
        if (key != 0)
            PressKey(Form.get(), Qt::Key(key));
        const TShown byKey = ShownIn(*Form);
        QCOMPARE(byKey != before, key != 0);

        Form.reset();
        OpenPlayedWindow();
        UseReboundSettings();
        StartSeededGame();
        QCOMPARE(ShownIn(*Form), before);
        PressButton(button);
        QCOMPARE(ShownIn(*Form), byKey);
    }

    // Under the game's own repeat a held button is its key held: the game repeats it at the settings' pace by its
    // own clock, and the pad repeats nothing. Under the desktop's pace a button of a shift repeats as the d-pad does.
    void aHeldButtonRepeatsAsTheSettingsSay_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<int>("button");
        QTest::newRow("own, d-pad right") << true << int(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        QTest::newRow("own, X") << true << int(SDL_CONTROLLER_BUTTON_X);
        QTest::newRow("desktop, X") << false << int(SDL_CONTROLLER_BUTTON_X);
    }

    void aHeldButtonRepeatsAsTheSettingsSay()
    {
        QFETCH(bool, own);
        QFETCH(int, button);
        UseReboundSettings({own, 100, 20, std::nullopt});
        StartSeededGame();
        QSignalSpy presses(Gamepad.get(), &TGamepad::Pressed);
        const int x = Form->Glass->Figure->X;
        const int step = button == SDL_CONTROLLER_BUTTON_X ? -1 : 1;
        Pad->Set(button, true);
        Gamepad->Pump();
        QCOMPARE(Form->Glass->Figure->X, x + step);
        if (own) {
            PadClock.Move(10 * TGamepad::RepeatDelayMs);
            Clock.Move(99);
            QCOMPARE(Form->Glass->Figure->X, x + step);
            Clock.Move(1);
            QCOMPARE(Form->Glass->Figure->X, x + 2 * step);
            Clock.Move(20);
            QCOMPARE(Form->Glass->Figure->X, x + 3 * step);
            QCOMPARE(presses.size(), 1);
        } else {
            Clock.Move(1000);
            QCOMPARE(Form->Glass->Figure->X, x + step);
            PadClock.Move(TGamepad::RepeatDelayMs);
            QCOMPARE(presses.size(), 2);
            QCOMPARE(Form->Glass->Figure->X, x + 2 * step);
        }
        Pad->Set(button, false);
        Gamepad->Pump();
        Clock.Move(1000);
        PadClock.Move(10 * TGamepad::RepeatDelayMs);
        QCOMPARE(Form->Glass->Figure->X, x + (own ? 3 : 2) * step);
    }

    // In a dialog the pad keeps its meanings whatever the game's settings: A closes the pause box as Enter does,
    // here where A and the left shoulder stand for Пауза in a game.
    void aDialogKeepsThePadsMeanings()
    {
        TPlayerSettings settings = TPlayerSettings::Defaults();
        settings.PadActions[int(TPadButton::A)] = TAction::Pause;
        settings.PadActions[int(TPadButton::LeftShoulder)] = TAction::Pause;
        QVERIFY(!Form->Settings->Change(settings));
        StartSeededGame();
        bool closed = false;
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            WaitForFocus(box);
            PressThroughLoop(SDL_CONTROLLER_BUTTON_A);
            closed = !box->isVisible();
        });
        HoldThroughLoop(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
        QVERIFY(closed);
        QVERIFY(Form->GameForm.Timer1.Enabled());
        HoldThroughLoop(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    }

    // Start and Back press the buttons of the replay's window when it stands in front of the game's.
    void startAndBackPlayAReplayInFront()
    {
        StartSeededGame();
        for (int round = 0; round < 20; ++round) {
            PressKey(Form.get(), round % 2 ? Qt::Key_Left : Qt::Key_Up);
            Form->Timer1Timer();
            Clock.Move(20);
        }
        PressCloseBox(Form.get());
        OpenPlayedWindow();
        TReplayWindow window(History().at(0), 1, Clock);
        QVERIFY(window.FormCreate());
        ShowActive(&window);
        TReplayPlayer* replay = window.Replay();
        Clock.Move(100);
        PressButton(SDL_CONTROLLER_BUTTON_BACK);
        QVERIFY(replay->Paused());
        PressButton(SDL_CONTROLLER_BUTTON_BACK);
        QVERIFY(!replay->Paused());
        QVERIFY(replay->ShownMs() > 0);
        PressButton(SDL_CONTROLLER_BUTTON_START);
        QCOMPARE(replay->ShownMs(), std::uint32_t(0));
        QVERIFY(!Form->GameForm.Timer1.Enabled());
    }

    void aStickWithinItsDeadZoneDoesNothing()
    {
        StartSeededGame();
        const TShown before = ShownIn(*Form);
        Press(TPadPress{-1, TGamepad::StickThreshold - 1, -(TGamepad::StickThreshold - 1)});
        QCOMPARE(ShownIn(*Form), before);
    }

    void aHeldDirectionRepeatsAtTheKeyboardsPace()
    {
        StartSeededGame();
        QSignalSpy presses(Gamepad.get(), &TGamepad::Pressed);
        const int x = Form->Glass->Figure->X;
        Pad->Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        Gamepad->Pump();
        QCOMPARE(presses.size(), 1);
        QCOMPARE(presses[0][1].toBool(), false);
        PadClock.Move(TGamepad::RepeatDelayMs - 1);
        QCOMPARE(presses.size(), 1);
        PadClock.Move(1);
        QCOMPARE(presses.size(), 2);
        QCOMPARE(presses[1][1].toBool(), true);
        QCOMPARE(Form->Glass->Figure->X, x - 2);
        PadClock.Move(5 * Gamepad->RepeatIntervalMs());
        QCOMPARE(presses.size(), 7);
        Pad->Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
        Gamepad->Pump();
        PadClock.Move(10 * Gamepad->RepeatIntervalMs());
        QCOMPARE(presses.size(), 7);
        for (const QList<QVariant>& press : presses)
            QCOMPARE(press[0].value<TPadButton>(), TPadButton::DPadLeft);
    }

    // However a held direction ends, its repeats end with it: a controller unplugged mid-repeat must not leave the
    // figure sliding on its own.
    void aHeldDirectionEndsWhenLetGoReplacedOrUnplugged_data()
    {
        QTest::addColumn<TPadEnd>("end");
        QTest::newRow("let go") << TPadEnd::LetGo;
        QTest::newRow("another button") << TPadEnd::OtherButton;
        QTest::newRow("unplugged") << TPadEnd::Unplugged;
    }

    void aHeldDirectionEndsWhenLetGoReplacedOrUnplugged()
    {
        QFETCH(TPadEnd, end);
        QSignalSpy presses(Gamepad.get(), &TGamepad::Pressed);
        Pad->Set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        Gamepad->Pump();
        PadClock.Move(TGamepad::RepeatDelayMs);
        QCOMPARE(presses.size(), 2);
        switch (end) {
        case TPadEnd::LetGo: Pad->Set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false); break;
        case TPadEnd::OtherButton: Pad->Set(SDL_CONTROLLER_BUTTON_Y, true); break;
        case TPadEnd::Unplugged: Pad->Unplug(); break;
        }
        Gamepad->Pump();
        const qsizetype pressesAtEnd = presses.size();
        PadClock.Move(TGamepad::RepeatDelayMs + 10 * Gamepad->RepeatIntervalMs());
        QCOMPARE(presses.size(), pressesAtEnd);
    }

    // Start and Back press the window's buttons; in the pause box, A and B close it as Enter and Esc do. The box runs
    // its own loop inside the press of Back, and the pad must still be read there.
    void startBackAndThePauseBox_data()
    {
        QTest::addColumn<int>("closeWith");
        QTest::newRow("A") << int(SDL_CONTROLLER_BUTTON_A);
        QTest::newRow("B") << int(SDL_CONTROLLER_BUTTON_B);
    }

    void startBackAndThePauseBox()
    {
        QFETCH(int, closeWith);
        PressThroughLoop(SDL_CONTROLLER_BUTTON_START);
        QVERIFY(Form->GameForm.Timer1.Enabled());
        Form->Timer1Timer();
        // Start again during the game does not begin a new one.
        PressThroughLoop(SDL_CONTROLLER_BUTTON_START);
        QVERIFY(History().empty());

        bool closed = false;
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            QVERIFY(!Form->GameForm.Timer1.Enabled());
            WaitForFocus(box);
            PressThroughLoop(closeWith);
            closed = !box->isVisible();
        });
        HoldThroughLoop(SDL_CONTROLLER_BUTTON_BACK, true);
        QVERIFY(closed);
        QVERIFY(Form->GameForm.Timer1.Enabled());
        HoldThroughLoop(SDL_CONTROLLER_BUTTON_BACK, false);
    }

    void unpluggingDuringAGamePausesIt()
    {
        PressThroughLoop(SDL_CONTROLLER_BUTTON_START);
        QVERIFY(Form->GameForm.Timer1.Enabled());
        Form->Timer1Timer();
        bool paused = false;
        OnNextModal<QMessageBox>([&](QMessageBox*) { paused = !Form->GameForm.Timer1.Enabled(); });
        Pad->Unplug();
        QTRY_VERIFY_WITH_TIMEOUT(paused, EventWaitMs);
        QCOMPARE(Gamepad->Controllers(), 0);

        // Plugged in again during the game, it plays at once. Nothing in /dev/input tells of a virtual pad coming,
        // so it is taken by hand. The box closed, the window system gives the game's window back its focus.
        Pad = std::make_unique<TVirtualPad>();
        Gamepad->Pump();
        QTRY_VERIFY_WITH_TIMEOUT(Form->GameForm.Timer1.Enabled(), EventWaitMs);
        ShowActive(Form.get());
        const TShown before = ShownIn(*Form);

        PressThroughLoop(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        QVERIFY(ShownIn(*Form) != before);
    }

    // Whatever the pad is doing as it goes, the running game pauses: SDL lets a held button or stick go as it reports
    // the removal, another pad may still be there, and the same pad may be back before the game has read it go.
    void unpluggingPausesWhateverThePadIsDoing_data()
    {
        QTest::addColumn<TUnplugging>("unplugging");
        QTest::newRow("a direction held and repeating") << TUnplugging::ButtonHeld;
        QTest::newRow("the stick held") << TUnplugging::StickHeld;
        QTest::newRow("another pad stays") << TUnplugging::AnotherPadStays;
        QTest::newRow("back before the game reads it") << TUnplugging::BackBeforeRead;
    }

    void unpluggingPausesWhateverThePadIsDoing()
    {
        QFETCH(TUnplugging, unplugging);
        PressThroughLoop(SDL_CONTROLLER_BUTTON_START);
        QVERIFY(Form->GameForm.Timer1.Enabled());
        Form->Timer1Timer();
        std::unique_ptr<TVirtualPad> other;
        switch (unplugging) {
        case TUnplugging::ButtonHeld:
            HoldThroughLoop(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
            PadClock.Move(TGamepad::RepeatDelayMs);
            break;
        case TUnplugging::StickHeld:
            Pad->Stick(-30000, 0);
            Gamepad->Pump();
            break;
        case TUnplugging::AnotherPadStays:
            other = std::make_unique<TVirtualPad>();
            Gamepad->Pump();
            QCOMPARE(Gamepad->Controllers(), 2);
            break;
        case TUnplugging::BackBeforeRead: break;
        }
        bool paused = false;
        OnNextModal<QMessageBox>([&](QMessageBox*) { paused = !Form->GameForm.Timer1.Enabled(); });
        Pad->Unplug();
        if (unplugging == TUnplugging::BackBeforeRead)
            other = std::make_unique<TVirtualPad>();
        QTRY_VERIFY_WITH_TIMEOUT(paused, EventWaitMs);
        QCOMPARE(Gamepad->Controllers(), other ? 1 : 0);
    }

    // The results window has no cancel button, and Escape does nothing there; B leaves it as its close box does.
    void bLeavesTheResultsWindow()
    {
        bool escapeKeptIt = false;
        bool left = false;
        OnNextModal<TFormTableResults>([&](TFormTableResults* shown) {
            const QPointer<TFormTableResults> window = shown;
            WaitForFocus(window);
            PressKey(window, Qt::Key_Escape);
            escapeKeptIt = window->isVisible();
            PressThroughLoop(SDL_CONTROLLER_BUTTON_B);
            left = !window || !window->isVisible();
        });
        Form->N2Click();
        QVERIFY(escapeKeptIt);
        QVERIFY(left);
    }

    // The Settings window has Cancel, so B is Escape there: it ends a wait for a key that A began, then leaves.
    void bIsEscapeInTheSettingsWindow()
    {
        bool waited = false;
        bool waitEnded = false;
        bool left = false;
        OnNextModal<TFormSettings>([&](TFormSettings* shown) {
            const QPointer<TFormSettings> window = shown;
            WaitForFocus(window);
            TKeyField* field = window->KeyFields[static_cast<int>(ActionOf(TMove::Left))][0];
            PressThroughLoop(SDL_CONTROLLER_BUTTON_A);
            waited = field->Waiting();
            PressThroughLoop(SDL_CONTROLLER_BUTTON_B);
            waitEnded = window && window->isVisible() && !field->Waiting();
            PressThroughLoop(SDL_CONTROLLER_BUTTON_B);
            left = !window || !window->isVisible();
        });
        Form->N4Click();
        QVERIFY(waited);
        QVERIFY(waitEnded);
        QVERIFY(left);
        QVERIFY(Form->Settings->Current() == TPlayerSettings::Defaults());
    }

    // A whole game played with the pad, named in the name window with it, is kept and replays the same.
    void aGamePlayedWithThePadIsRecordedAndReplays()
    {
        PressButton(SDL_CONTROLLER_BUTTON_START);
        bool named = false;
        bool keptByB = false;
        OnNextModal<TFormEditName>([&](TFormEditName* window) {
            WaitForFocus(window);
            Type(window->Edit1, QStringLiteral("Пад"));
            // B, which turned the figure a moment ago, must not close the name window and drop the result.
            PressThroughLoop(SDL_CONTROLLER_BUTTON_B);
            keptByB = window->isVisible();
            PressButton(SDL_CONTROLLER_BUTTON_A);
            named = !window->isVisible();
        });
        OnNextModal<TFormTableResults>([](TFormTableResults*) {});
        const int moves[] = {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
            SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
            SDL_CONTROLLER_BUTTON_A};
        for (int round = 0; round < 3000 && Form->GameForm.Timer1.Enabled(); ++round) {
            if (round % 3 == 0)
                PressButton(moves[round / 3 % std::size(moves)]);
            else
                Form->Timer1Timer();
        }
        QVERIFY(!Form->GameForm.Timer1.Enabled());
        QVERIFY(keptByB);
        QVERIFY(named);

        const std::vector<TGameRecord> games = History();
        QCOMPARE(games.size(), std::size_t(1));
        QCOMPARE(games[0].Name, std::optional<std::string>("\xCF\xE0\xE4"));
        QVERIFY(games[0].KeyPresses > 0);
        TImage glassImage(250, 625);
        TImage nextImage(88, 88);
        TGameForm form;
        TGlass glass(glassImage, nextImage, form);
        QVERIFY(ReplayGame(glass, games[0]).Matches);
    }
};

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Брусвель"));
    GamepadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GamepadTest.moc"
