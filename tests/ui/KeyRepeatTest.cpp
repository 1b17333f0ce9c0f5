/*
 * Plays scripted keys, waits and ticks into a game window and checks which moves end up in the
 * game's record, and at what time. A table row carries repeat settings, a script of TStep and the
 * expected moves as a string; the test changes the settings, starts a seeded game, feeds each step
 * to Run, then has ClosedGame close the window and read the record back for MovesOf to spell out.
 * Time passes through Clock and figures fall through direct calls of Timer1Timer, so every
 * expected number is exact. Whatever is asked of Form has to come before ClosedGame, which
 * destroys it.
 */
#include "ui/input/KeyRepeat.h"
#include "HeldWindow.h"
#include "history/record/ReplayText.h"
#include "history/record/Replayer.h"
#include "platform/Random.h"
#include "ui/dialogs/EditName.h"
#include "ui/dialogs/TableResults.h"
#include "ui/kit/Application.h"
#include "ui/kit/Clock.h"
#include "ui/kit/ImageView.h"
#include "ui/settings/SettingsStore.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QStringList>
#include <QTest>

#include <functional>
#include <vector>

using namespace brusvel;
using brusvel::testing::OnNextModal;

namespace {

// One thing the player's hand or the time does.
enum class TDo {
    Press,
    // The key's true let-go.
    Release,
    // What the desktop sends while a key is held: a let-go and a press, both marked as its repeat.
    DesktopRepeat,
    // The key of Пауза pressed, and the pause box closed at once.
    Pause,
    // Moves the test's clock only; no figure falls by itself however long the wait.
    Wait,
    // One call of the game timer's handler; the clock stays where it is, so moves caused by a tick
    // carry the time of the last wait.
    Tick,
};

struct TStep {
    TDo Do;
    // The key, or the milliseconds of a wait.
    int Value = 0;
};

TStep Press(Qt::Key key)
{
    return {TDo::Press, key};
}
TStep Release(Qt::Key key)
{
    return {TDo::Release, key};
}
TStep DesktopRepeat(Qt::Key key)
{
    return {TDo::DesktopRepeat, key};
}
TStep Wait(int ms)
{
    return {TDo::Wait, ms};
}
const TStep PauseKey{TDo::Pause};
const TStep Tick{TDo::Tick};

using TScript = std::vector<TStep>;

// The moves and pauses of a record, one word each: the event's letter, lower case for a move the rules refused,
// and its time in the game.
QString MovesOf(const TGameRecord& record)
{
    QStringList words;
    for (const TGameEvent& event : *record.Replay) {
        // Ticks are in the record too, but they are not moves of the player and would swamp the
        // expected strings.
        if (event.Kind == TGameEventKind::Tick)
            continue;
        const QChar letter = QChar::fromLatin1(EventLetter(event.Kind));
        // A step down at 100 ms gives "D100" if accepted and "d100" if refused. The brackets of a
        // pause have no lower case, so they look the same either way.
        words << (event.Accepted ? letter : letter.toLower()) + QString::number(event.TimeMs);
    }
    return words.join(u' ');
}

// The same word, count times.
QString Words(const QString& word, int count)
{
    return QStringList(count, word).join(u' ');
}

} // namespace

// Lets QTest keep a script in a data column and QFETCH take it out. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TScript)

class KeyRepeatTest : public QObject, brusvel::testing::THeldWindow {
    Q_OBJECT

    void UseSettings(const std::function<void(TPlayerSettings&)>& change)
    {
        // Starts from the defaults and not from the current settings, so a second call would drop
        // what the first one changed.
        TPlayerSettings settings = TPlayerSettings::Defaults();
        change(settings);
        QVERIFY(!Form->Settings->Change(settings));
    }

    // The same game every time, its first figure in the glass.
    void StartSeededGame()
    {
        // The seed has to be set before the game draws its first figure. Expected strings depend
        // on that figure: how many shifts reach the wall and how many steps reach the floor.
        RandSeed(20);
        StartHeldGame();
    }

    // Delivers a key event with the auto-repeat mark chosen by the caller, straight to the window
    // and handled before the call returns.
    void Send(QEvent::Type type, int key, bool autoRepeat)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(Form->windowHandle(), &event);
    }

    void Run(const TStep& step)
    {
        QWindow* window = Form->windowHandle();
        switch (step.Do) {
        case TDo::Press: QTest::keyPress(window, Qt::Key(step.Value), Qt::NoModifier, -1); break;
        case TDo::Release: QTest::keyRelease(window, Qt::Key(step.Value), Qt::NoModifier, -1); break;
        case TDo::DesktopRepeat:
            // The let-go goes first, as in a desktop's repeat. Both events carry the mark, which
            // is all that tells this let-go from a true one.
            Send(QEvent::KeyRelease, step.Value, true);
            Send(QEvent::KeyPress, step.Value, true);
            break;
        case TDo::Pause: {
            bool paused = false;
            // The handler has to be set before the key is sent: the box is modal, so keyClick
            // returns only once it is closed. The timer is therefore looked at twice, stopped
            // while the box is open and running again after it.
            OnNextModal<QMessageBox>([&](QMessageBox*) { paused = !Form->GameForm.Timer1.Enabled(); });
            QTest::keyClick(window, Qt::Key_P);
            QVERIFY(paused);
            QVERIFY(Form->GameForm.Timer1.Enabled());
            break;
        }
        case TDo::Wait: Clock.Move(step.Value); break;
        case TDo::Tick: Form->Timer1Timer(); break;
        }
    }

    // The one game in the history, kept as the window closed.
    TGameRecord ClosedGame()
    {
        // Closing the window is what puts the unfinished game into the history, so this comes
        // before History is read. Form is null from here on.
        Form.reset();
        const std::vector<TGameRecord> games = History();
        // QCOMPARE leaves its function with a plain return, which a function returning a record
        // cannot have; the lambda gives it a void one. After a failure the code goes on, hence the
        // check for an empty list below.
        [&] { QCOMPARE(games.size(), std::size_t(1)); }();
        return games.empty() ? TGameRecord{} : games[0];
    }

    TKeyRepeater* Repeater() const { return Form->findChild<TKeyRepeater*>(); }

private slots:
    // QTest runs this before every row of a table as well, so each row has its own results
    // directory and its history holds just the one game that ClosedGame expects.
    void init()
    {
        NewResultsDir();
        OpenWindow();
    }

    void cleanup() { CloseWindow(); }

    // Every step's moves through the window's own path land in the game's record, at the time they were made.
    void aHeldKeyRepeatsAsTheSettingsSay_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("interval");
        QTest::addColumn<TScript>("script");
        QTest::addColumn<QString>("moves");
        using Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_Up;
        // Split waits pin the edges: nothing at 99, a step at 100, nothing at 119, a step at 120.
        // The wait of 500 after the let-go shows that the repeat has ended.
        QTest::newRow("the delay, then every interval, until let go")
            << true << 100 << 20
            << TScript{Press(Key_Down), Wait(99), Wait(1), Wait(19), Wait(1), Wait(20), Release(Key_Down), Wait(500)}
            << "D0 D100 D120 D140";
        // Repeats came due at 100, 120, 140 and 160, but the clock already stands at 160 when they
        // are made, so all four carry that time.
        QTest::newRow("a clock that jumps gives every repeat that came due")
            << true << 100 << 20 << TScript{Press(Key_Down), Wait(160), Release(Key_Down), Wait(500)}
            << "D0 D160 D160 D160 D160";
        QTest::newRow("a delay of 0 repeats at once")
            << true << 0 << 50 << TScript{Press(Key_Right), Wait(50), Release(Key_Right), Wait(500)} << "R0 R0 R50";
        // The marked let-go does not end the hold and the marked press does not restart the delay:
        // the repeat still comes at 100, not 100 after the pair sent at 50.
        QTest::newRow("the desktop's repeat is not the game's")
            << true << 100 << 20
            << TScript{Press(Key_Down), DesktopRepeat(Key_Down), Wait(50), DesktopRepeat(Key_Down), Wait(50),
                   DesktopRepeat(Key_Down), Release(Key_Down), Wait(500)}
            << "D0 D100";
        // Right goes down at 110 and silences Left, whose next shift was due at 120. Right is let
        // go at 230, so Left waits a whole delay again and resumes at 330, then 350.
        QTest::newRow("the shift pressed last repeats, and letting it go hands the repeat back after a new delay")
            << true << 100 << 20
            << TScript{Press(Key_Left), Wait(100), Wait(10), Press(Key_Right), Wait(100), Wait(20), Release(Key_Right),
                   Wait(99), Wait(1), Wait(20), Release(Key_Left), Wait(500)}
            << "L0 L100 R110 R210 R230 L330 L350";
        QTest::newRow("letting go of the shift that waits changes nothing")
            << true << 100 << 20
            << TScript{Press(Key_Left), Press(Key_Right), Wait(50), Release(Key_Left), Wait(50), Release(Key_Right),
                   Wait(500)}
            << "L0 R0 R100";
        // The two keys keep separate schedules: Right counts from 0 and gives 100, 120, 140, while
        // Down counts from 50 and gives 150, 170.
        QTest::newRow("the step down repeats beside a held shift")
            << true << 100 << 20
            << TScript{Press(Key_Right), Wait(50), Press(Key_Down), Wait(50), Wait(20), Wait(20), Release(Key_Right),
                   Wait(10), Wait(20), Release(Key_Down), Wait(500)}
            << "R0 D50 R100 R120 R140 D150 D170";
        QTest::newRow("a turn and a drop never repeat")
            << true << 0 << 0
            << TScript{Press(Key_Up), Wait(500), Release(Key_Up), Press(Key_Space), Wait(500), Release(Key_Space)}
            << "U0 S500";
        // Down is still held through the wait of 500 after the pause, yet nothing is recorded
        // until it is let go and pressed again at 600.
        QTest::newRow("a pause forgets the key held, and the key works anew after it")
            << true << 100 << 20
            << TScript{Press(Key_Down), Wait(100), PauseKey, Wait(500), Release(Key_Down), Press(Key_Down), Wait(100),
                   Release(Key_Down)}
            << "D0 D100 [100 ]100 D600 D700";
        // With no interval the shifts run on within one moment until the rules refuse one, here
        // l100. The refusal ends the run, so the wait adds nothing; the next tick brings one more
        // try, l600.
        QTest::newRow("an interval of 0 shifts as far as the figure goes, and on after a tick")
            << true << 100 << 0 << TScript{Press(Key_Left), Wait(100), Wait(500), Tick, Release(Key_Left), Tick}
            << "L0 L100 L100 l100 l600";
        // The press and its repeats make 23 accepted steps, and the refused d0 marks the floor:
        // the figure stays there until a tick.
        QTest::newRow("an interval of 0 steps down to the floor, never lands, and takes the next figure down")
            << true << 0 << 0 << TScript{Press(Key_Down), Wait(500), Tick, Tick, Release(Key_Down)}
            << Words("D0", 23) + " d0 d500 " + Words("D500", 21) + " d500";
        // With the game's own repeat off, each marked press counts as a move, even for the turn,
        // which the game itself never repeats.
        QTest::newRow("off, the desktop's repeated presses move as ever, and the game repeats nothing")
            << false << 0 << 0
            << TScript{Press(Key_Left), Wait(500), DesktopRepeat(Key_Left), DesktopRepeat(Key_Left), Wait(500),
                   Release(Key_Left), Press(Key_Up), DesktopRepeat(Key_Up), Release(Key_Up)}
            << "L0 L500 L500 U1000 U1000";
    }

    void aHeldKeyRepeatsAsTheSettingsSay()
    {
        QFETCH(bool, own);
        QFETCH(int, delay);
        QFETCH(int, interval);
        QFETCH(TScript, script);
        QFETCH(QString, moves);
        UseSettings([&](TPlayerSettings& settings) {
            settings.Repeat = {own, delay, interval, std::nullopt};
            // The defaults give P no action, so the pause step needs this binding to open its box.
            settings.Keys[int(TAction::Pause)] = {Qt::Key_P, 0};
        });
        StartSeededGame();
        for (const TStep& step : script)
            Run(step);
        // Nothing is held at the end of any script: no timer waits for a repeat.
        QVERIFY(!Repeater()->Holding());
        QVERIFY(!Repeater()->findChild<TClockTimer*>()->Active());
        // Comes last, because closing the window takes the repeater checked above with it.
        QCOMPARE(MovesOf(ClosedGame()), moves);
    }

    // The step down's own interval, under the shifts' delay, beside the shifts' interval.
    void theStepDownRepeatsAtItsOwnPace_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("stepDown");
        QTest::addColumn<TScript>("script");
        QTest::addColumn<QString>("moves");
        using Qt::Key_Down, Qt::Key_Right;
        QTest::newRow("slower than the shifts")
            << 20 << 50
            << TScript{Press(Key_Down), Wait(100), Wait(50), Wait(49), Wait(1), Release(Key_Down), Wait(500)}
            << "D0 D100 D150 D200";
        QTest::newRow("each at its own interval beside the other")
            << 20 << 50
            << TScript{Press(Key_Right), Press(Key_Down), Wait(100), Wait(20), Wait(20), Wait(10), Release(Key_Right),
                   Release(Key_Down), Wait(500)}
            << "R0 D0 R100 D100 R120 R140 D150";
        // The press at 0 takes one step and the repeats at 100 take 22, the same 23 to the floor
        // as with a shared interval of 0.
        QTest::newRow("0 steps down to the floor without landing, while the shifts keep their interval")
            << 50 << 0 << TScript{Press(Key_Down), Wait(100), Wait(500), Tick, Tick, Release(Key_Down)}
            << "D0 " + Words("D100", 22) + " d100 d600 " + Words("D600", 21) + " d600";
    }

    void theStepDownRepeatsAtItsOwnPace()
    {
        QFETCH(int, interval);
        QFETCH(int, stepDown);
        QFETCH(TScript, script);
        QFETCH(QString, moves);
        UseSettings([&](TPlayerSettings& settings) { settings.Repeat = {true, 100, interval, stepDown}; });
        StartSeededGame();
        for (const TStep& step : script)
            Run(step);
        QVERIFY(!Repeater()->Holding());
        QCOMPARE(MovesOf(ClosedGame()), moves);
    }

    // The game ends with a key held: the new game does not inherit it.
    void aKeyHeldAtTheEndOfTheGameIsForgotten()
    {
        UseSettings([](TPlayerSettings& settings) { settings.Repeat = {true, 100, 20, std::nullopt}; });
        StartSeededGame();
        // Both handlers are set before play, since the dialogs open inside the Timer1Timer call
        // that ends the game.
        OnNextModal<TFormEditName>([](TFormEditName*) {});
        OnNextModal<TFormTableResults>([](TFormTableResults*) {});
        // Left is never let go, so only the end of the game can clear the hold.
        QTest::keyPress(Form->windowHandle(), Qt::Key_Left, Qt::NoModifier, -1);
        // The bound keeps a game that never ends from hanging the test; the check after the loop
        // then fails instead.
        for (int round = 0; round < 3000 && Form->GameForm.Timer1.Enabled(); ++round) {
            Form->Timer1Timer();
            if (round % 4 == 0)
                QTest::keyClick(Form->windowHandle(), Qt::Key_Space);
        }
        QVERIFY(!Form->GameForm.Timer1.Enabled());
        QVERIFY(!Repeater()->Holding());
        QVERIFY(!Repeater()->findChild<TClockTimer*>()->Active());
    }

    // Keys that the settings give no action do nothing in a game: no move, no focus moved, no button pressed.
    void everyUnboundKeyDoesNothing_data()
    {
        QTest::addColumn<bool>("arrowsRebound");
        QTest::addColumn<int>("key");
        for (const bool rebound : {false, true}) {
            const char* settings = rebound ? "A and D shift" : "defaults";
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_P, Qt::Key_Home, Qt::Key_0,
                     Qt::Key_F1, Qt::Key_Backspace})
                QTest::addRow("%s, key %x", settings, int(key)) << rebound << int(key);
        }
        // Rebinding frees the arrows, while A and D are free only under the defaults, so these
        // four rows cannot join the loop above.
        QTest::addRow("A and D shift, Left") << true << int(Qt::Key_Left);
        QTest::addRow("A and D shift, Right") << true << int(Qt::Key_Right);
        QTest::addRow("defaults, A") << false << int(Qt::Key_A);
        QTest::addRow("defaults, D") << false << int(Qt::Key_D);
    }

    void everyUnboundKeyDoesNothing()
    {
        QFETCH(bool, arrowsRebound);
        QFETCH(int, key);
        if (arrowsRebound)
            UseSettings([](TPlayerSettings& settings) {
                settings.Keys[int(ActionOf(TMove::Left))] = {Qt::Key_A, 0};
                settings.Keys[int(ActionOf(TMove::Right))] = {Qt::Key_D, 0};
            });
        StartSeededGame();
        QWidget* focused = QApplication::focusWidget();
        const QImage before = Form->ImageGlass->grab().toImage();
        QTest::keyClick(Form->windowHandle(), Qt::Key(key));
        QVERIFY(Form->GameForm.Timer1.Enabled());
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(Form->ImageGlass->grab().toImage(), before);
        // Even a refused move would leave a lower-case word, so an empty string means that none
        // was tried.
        QCOMPARE(MovesOf(ClosedGame()), QString());
    }

    // Shifts on A and D play a game that the history replays exactly.
    void aGameOnReboundKeysReplaysTheSame()
    {
        UseSettings([](TPlayerSettings& settings) {
            settings.Keys[int(ActionOf(TMove::Left))] = {Qt::Key_A, 0};
            settings.Keys[int(ActionOf(TMove::Right))] = {Qt::Key_D, 0};
        });
        StartSeededGame();
        const int x = Form->Glass->Figure->X;
        QTest::keyClick(Form->windowHandle(), Qt::Key_A);
        QCOMPARE(Form->Glass->Figure->X, x - 1);
        QTest::keyClick(Form->windowHandle(), Qt::Key_D);
        QTest::keyClick(Form->windowHandle(), Qt::Key_D);
        QCOMPARE(Form->Glass->Figure->X, x + 1);
        const Qt::Key keys[] = {Qt::Key_A, Qt::Key_Up, Qt::Key_D, Qt::Key_D, Qt::Key_Down, Qt::Key_A, Qt::Key_Space};
        // Seven keys in turn, one before each tick, for at most 60 rounds; a game that ends sooner
        // stops the loop.
        for (int round = 0; round < 60 && Form->GameForm.Timer1.Enabled(); ++round) {
            QTest::keyClick(Form->windowHandle(), keys[round % std::size(keys)]);
            Form->Timer1Timer();
        }
        const TGameRecord game = ClosedGame();
        QVERIFY(game.Figures > 0);
        // Capital letters are accepted shifts, so the replay below is known to contain real moves
        // both ways. The record names the move and not the key: A is written as L.
        QVERIFY(MovesOf(game).contains(u'L'));
        QVERIFY(MovesOf(game).contains(u'R'));
        // A second glass without a window: 10 columns by 25 rows at 25 pixels a square.
        TImage glassImage(250, 625);
        TImage nextImage(88, 88);
        TGameForm form;
        TGlass glass(glassImage, nextImage, form);
        QVERIFY(ReplayGame(glass, game).Matches);
    }
};

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Брусвель"));
    KeyRepeatTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "KeyRepeatTest.moc"
