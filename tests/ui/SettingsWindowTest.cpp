/*
 * Drives the settings window with simulated keys and clicks and checks what it shows and what
 * reaches the store. Each test starts on a fresh store in an empty temporary directory. InWindow
 * queues the test's steps for the next modal window and then opens it, so checks inside the lambda
 * look at the widgets, while checks after it look at FStore->Current(). Tests that need a state
 * other than the defaults put OwnSettings into the store first. The last test takes another path:
 * it opens the window from the main window's menu, with a game running, and works on that window's
 * own store.
 */
#include "ui/settings/SettingsWindow.h"
#include "HeldWindow.h"
#include "Modal.h"
#include "ui/settings/KeyField.h"
#include "ui/settings/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace brusvel;
using namespace brusvel::testing;

namespace {

// The enumerators are cast to int because actions index Keys and KeyFields directly.
constexpr int ShiftLeft = static_cast<int>(ActionOf(TMove::Left));
constexpr int Pause = static_cast<int>(TAction::Pause);

// Settings unlike the defaults in every part.
TPlayerSettings OwnSettings()
{
    TPlayerSettings settings = TPlayerSettings::Defaults();
    // An action has two key slots. 0 in a slot means no key, as in the second slot of Pause below.
    settings.Keys[ShiftLeft] = {Qt::Key_J, Qt::Key_Left};
    settings.Keys[Pause] = {Qt::Key_P, 0};
    settings.PadActions[static_cast<int>(TPadButton::X)] = ActionOf(TMove::Drop);
    // An empty optional means the button does nothing, which the combo box shows as a dash.
    settings.PadActions[static_cast<int>(TPadButton::A)] = std::nullopt;
    // In order: own repeat on, delay 250, interval 0, step down 40. The 0 is a real interval; only
    // the step down can be left unset, as an empty optional.
    settings.Repeat = {true, 250, 0, 40};
    settings.Shadow = true;
    return settings;
}

// A radio button takes a click on its circle or its caption, not on the empty rest of its row.
void ClickRadio(QRadioButton* radio)
{
    // The point lies half the height in from the left edge, so in a row 20 pixels high it is (10,
    // 10), on the circle. Without a point mouseClick would hit the middle of the row, which may be
    // past the caption.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->height() / 2, radio->height() / 2));
}

QPushButton* Button(TFormSettings* window, QDialogButtonBox::StandardButton which)
{
    return window->Buttons->button(which);
}

// Asks a key field for a key with Space, as the player does from the keyboard, and gives it key.
void Bind(TFormSettings* window, int action, int slot, Qt::Key key)
{
    // The slot is 0 or 1, the same index as in TPlayerSettings::Keys.
    TKeyField* field = window->KeyFields[action][slot];
    // The key presses go to the window, so the focus decides which field gets them.
    field->setFocus();
    PressKey(window, Qt::Key_Space);
    QVERIFY(field->Waiting());
    PressKey(window, key);
    // The wait ends whether the key was bound or refused, so tests of refused keys can use Bind
    // too. A failed check here returns from Bind only; the calling test is marked as failed but
    // runs on.
    QVERIFY(!field->Waiting());
}

} // namespace

// THeldWindow supplies the main window, Form, with the calls that open and close it and start a
// game; only the last test uses them.
class SettingsWindowTest : public QObject, THeldWindow {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDirectory;
    // Declared after the directory it works in, so that it is also destroyed before it.
    std::unique_ptr<TSettingsStore> FStore;

    // Opens the window on the store and runs act in it; the window is closed with its close box if act leaves it
    // open.
    void InWindow(const std::function<void(TFormSettings*)>& act)
    {
        // Without this flag a call that never showed the window would pass, since none of the
        // checks in act would have run.
        bool opened = false;
        // Has to be queued before the window opens: ShowSettingsWindow comes back only after the
        // window has closed. For the same reason act may capture the caller's locals by reference.
        OnNextModal<TFormSettings>([&](TFormSettings* window) {
            opened = true;
            act(window);
        });
        ShowSettingsWindow(*FStore, nullptr);
        QVERIFY(opened);
    }

private slots:
    void init()
    {
        // Runs before each test and each data row, so no settings file is carried over from one to
        // the next.
        FDirectory = std::make_unique<QTemporaryDir>();
        QVERIFY(FDirectory->isValid());
        FStore = std::make_unique<TSettingsStore>(FDirectory->path().toStdString());
    }

    void cleanup()
    {
        // The store goes first, while its directory still exists.
        FStore.reset();
        FDirectory.reset();
    }

    void showsTheStoresSettings()
    {
        // A false result from Change is the good case. The checks below need these settings to be
        // in the store.
        QVERIFY(!FStore->Change(OwnSettings()));
        InWindow([](TFormSettings* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Настройки"));
            // Equal minimum and maximum sizes mean that the window cannot be resized.
            QCOMPARE(window->minimumSize(), window->maximumSize());
            QCOMPARE(window->KeyFields[ShiftLeft][0]->text(), QStringLiteral("J"));
            QCOMPARE(window->KeyFields[ShiftLeft][1]->text(), TKeyField::KeyName(Qt::Key_Left));
            // The second slot of Pause holds 0, so it shows a dash instead of a key name.
            QCOMPARE(window->KeyFields[Pause][1]->text(), QStringLiteral("—"));
            QCOMPARE(window->PadCombos[static_cast<int>(TPadButton::X)]->currentText(), QStringLiteral("Сброс"));
            QCOMPARE(window->PadCombos[static_cast<int>(TPadButton::A)]->currentText(), QStringLiteral("—"));
            QVERIFY(window->RadioOwnRepeat->isChecked());
            QCOMPARE(window->SpinDelay->value(), 250);
            QCOMPARE(window->SpinInterval->value(), 0);
            QCOMPARE(window->SpinStepDown->value(), 40);
            QVERIFY(window->CheckShadow->isChecked());
            // With no trouble reading the settings, the line for it is hidden rather than left
            // empty.
            QVERIFY(window->LabelProblem->isHidden());
            // The window opens with the focus on the first key of the shift to the left.
            QCOMPARE(window->focusWidget(), window->KeyFields[ShiftLeft][0]);
        });
    }

    void boundKeysAndPadButtonsReachTheStoreOnOK()
    {
        InWindow([](TFormSettings* window) {
            Bind(window, ShiftLeft, 0, Qt::Key_A);
            QCOMPARE(window->KeyFields[ShiftLeft][0]->text(), QStringLiteral("A"));
            QCOMPARE(window->LabelRefusal->text(), QString());
            // Entry 0 of the combo box is "no action", so an action stands one place below its own
            // number: action 0 is entry 1.
            window->PadCombos[static_cast<int>(TPadButton::X)]->setCurrentIndex(
                static_cast<int>(ActionOf(TMove::Drop)) + 1);
            // Entry 0 takes the action away and reaches the store as an empty optional.
            window->PadCombos[static_cast<int>(TPadButton::Back)]->setCurrentIndex(0);
            QTest::mouseClick(Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        // The whole of the settings is compared, so a change that leaked into any other part would
        // fail the test too.
        TPlayerSettings expected = TPlayerSettings::Defaults();
        expected.Keys[ShiftLeft][0] = Qt::Key_A;
        expected.PadActions[static_cast<int>(TPadButton::X)] = ActionOf(TMove::Drop);
        expected.PadActions[static_cast<int>(TPadButton::Back)] = std::nullopt;
        QVERIFY(FStore->Current() == expected);
    }

    // While a field waits, Tab and the arrows are keys like any other; otherwise they move the focus.
    void theWaitTakesEveryKeyAndOnlyThen()
    {
        InWindow([](TFormSettings* window) {
            TKeyField* pause = window->KeyFields[Pause][0];
            // Tab would normally move the focus on. Here the field has to catch it first, keep it
            // as its key and keep the focus.
            Bind(window, Pause, 0, Qt::Key_Tab);
            QCOMPARE(pause->Key(), int(Qt::Key_Tab));
            QCOMPARE(window->focusWidget(), pause);
            Bind(window, Pause, 1, Qt::Key_PageDown);
            QCOMPARE(window->KeyFields[Pause][1]->Key(), int(Qt::Key_PageDown));

            pause->setFocus();
            // The field is no longer waiting, so Right goes from the first slot to the second, and
            // the Tab after it leaves the second slot.
            PressKey(window, Qt::Key_Right);
            QCOMPARE(window->focusWidget(), window->KeyFields[Pause][1]);
            PressKey(window, Qt::Key_Tab);
            QVERIFY(window->focusWidget() != window->KeyFields[Pause][1]);
            // The keys that moved the focus must not have been bound on the way.
            QCOMPARE(pause->Key(), int(Qt::Key_Tab));
            QTest::mouseClick(Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        // The inner parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(FStore->Current().Keys[Pause], (TPlayerSettings::TKeys{Qt::Key_Tab, Qt::Key_PageDown}));
    }

    void aKeyOfAnotherActionIsRefusedWithALine_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("line");
        // Right belongs to the shift to the right by default, so the line names that action.
        QTest::newRow("another action's key")
            << 0 << int(Qt::Key_Right)
            << QStringLiteral("Клавиша %1 уже занята: Сдвиг вправо").arg(TKeyField::KeyName(Qt::Key_Right));
        // Left is already in slot 0 of the same action. Asking for it in slot 1 is refused as
        // well, and the line names the action itself.
        QTest::newRow("the action's other key")
            << 1 << int(Qt::Key_Left)
            << QStringLiteral("Клавиша %1 уже занята: Сдвиг влево").arg(TKeyField::KeyName(Qt::Key_Left));
    }

    void aKeyOfAnotherActionIsRefusedWithALine()
    {
        QFETCH(int, slot);
        QFETCH(int, key);
        QFETCH(QString, line);
        InWindow([&](TFormSettings* window) {
            // What the slot holds by default differs between the rows, so it is read here instead
            // of being written out.
            const int before = window->KeyFields[ShiftLeft][slot]->Key();
            Bind(window, ShiftLeft, slot, Qt::Key(key));
            QCOMPARE(window->LabelRefusal->text(), line);
            QCOMPARE(window->KeyFields[ShiftLeft][slot]->Key(), before);
            // The next key that binds takes the refusal away.
            Bind(window, ShiftLeft, slot, Qt::Key_A);
            QCOMPARE(window->LabelRefusal->text(), QString());
            // Refused once more, now with A in the slot, so that OK is pressed right after a
            // refusal. A has to survive and the refused key must not reach the store.
            Bind(window, ShiftLeft, slot, Qt::Key(key));
            QTest::mouseClick(Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        TPlayerSettings expected = TPlayerSettings::Defaults();
        // For the second row this gives Left in slot 0 and A in slot 1.
        expected.Keys[ShiftLeft][slot] = Qt::Key_A;
        QVERIFY(FStore->Current() == expected);
    }

    void escapeEndsTheWaitThenCancels()
    {
        bool closedByEscape = false;
        InWindow([&](TFormSettings* window) {
            TKeyField* field = window->KeyFields[ShiftLeft][0];
            field->setFocus();
            // Return starts the wait just as Space does, and must not press a button of the window
            // instead.
            PressKey(window, Qt::Key_Return);
            QVERIFY(field->Waiting());
            QCOMPARE(field->text(), QStringLiteral("Нажмите клавишу…"));
            // The waiting field uses up the first Escape: it goes back to its old key and the
            // window stays open. Only the second Escape reaches the window.
            PressKey(window, Qt::Key_Escape);
            QVERIFY(!field->Waiting());
            QCOMPARE(field->Key(), int(Qt::Key_Left));
            QVERIFY(window->isVisible());
            PressKey(window, Qt::Key_Escape);
            // Has to be read here. InWindow closes a window left open, so afterwards it would be
            // closed either way.
            closedByEscape = !window->isVisible();
        });
        QVERIFY(closedByEscape);
        QVERIFY(FStore->Current() == TPlayerSettings::Defaults());
    }

    // A move keeps at least one key; Пауза, which has its button, may have none.
    void backspaceAndDeleteClearAKey()
    {
        // Gives the shift to the left J and Left, and Pause only P, so both the allowed and the
        // refused removal can be tried.
        QVERIFY(!FStore->Change(OwnSettings()));
        InWindow([](TFormSettings* window) {
            window->KeyFields[ShiftLeft][0]->setFocus();
            // J can go, because Left is still there in the other slot.
            PressKey(window, Qt::Key_Delete);
            QCOMPARE(window->KeyFields[ShiftLeft][0]->Key(), 0);
            window->KeyFields[ShiftLeft][1]->setFocus();
            // Left is now the last key of a move, so clearing it is refused and the field keeps
            // it.
            PressKey(window, Qt::Key_Backspace);
            QCOMPARE(window->KeyFields[ShiftLeft][1]->Key(), int(Qt::Key_Left));
            QCOMPARE(
                window->LabelRefusal->text(), QStringLiteral("Для действия «Сдвиг влево» нужна хотя бы одна клавиша"));
            window->KeyFields[Pause][0]->setFocus();
            PressKey(window, Qt::Key_Backspace);
            QCOMPARE(window->KeyFields[Pause][0]->Key(), 0);
            // A removal that succeeds takes the earlier refusal away, as a key that binds does.
            QCOMPARE(window->LabelRefusal->text(), QString());
            QTest::mouseClick(Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        // The remaining key stays in slot 1; it does not move up into the emptied slot 0.
        QCOMPARE(FStore->Current().Keys[ShiftLeft], (TPlayerSettings::TKeys{0, Qt::Key_Left}));
        QCOMPARE(FStore->Current().Keys[Pause], (TPlayerSettings::TKeys{0, 0}));
    }

    // The landing shadow is off by default and the player's to turn on, with a click or Space on its box.
    void theShadowIsTheCheckBoxs()
    {
        InWindow([](TFormSettings* window) {
            QVERIFY(!window->CheckShadow->isChecked());
            // Two pixels from the left edge is on the box itself; the middle of the widget may lie
            // past its caption.
            QTest::mouseClick(window->CheckShadow, Qt::LeftButton, {}, QPoint(2, window->CheckShadow->height() / 2));
            QTest::mouseClick(Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QVERIFY(FStore->Current().Shadow);
        InWindow([](TFormSettings* window) {
            window->CheckShadow->setFocus();
            // This second window starts from the stored, checked state, so one Space turns the
            // shadow off again.
            PressKey(window, Qt::Key_Space);
            QTest::mouseClick(Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QVERIFY(!FStore->Current().Shadow);
    }

    void restoreDefaultsNeedsOK()
    {
        QVERIFY(!FStore->Change(OwnSettings()));
        InWindow([this](TFormSettings* window) {
            // The button only resets the widgets. The store still holds OwnSettings until OK,
            // which is checked before that click.
            QTest::mouseClick(Button(window, QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
            QCOMPARE(window->KeyFields[ShiftLeft][0]->Key(), int(Qt::Key_Left));
            QVERIFY(window->RadioDesktopRepeat->isChecked());
            QVERIFY(!window->SpinDelay->isEnabled());
            // -1 in the box stands for an empty optional: the step down has no time of its own.
            QCOMPARE(window->SpinStepDown->value(), -1);
            QVERIFY(!window->CheckShadow->isChecked());
            QCOMPARE(window->PadCombos[static_cast<int>(TPadButton::A)]->currentText(), QStringLiteral("Сброс"));
            QVERIFY(FStore->Current() == OwnSettings());
            QTest::mouseClick(Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QVERIFY(FStore->Current() == TPlayerSettings::Defaults());
    }

    void leavingWithoutOKChangesNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << QStringLiteral("cancel");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("close box") << QStringLiteral("close box");
    }

    void leavingWithoutOKChangesNothing()
    {
        QFETCH(QString, way);
        QVERIFY(!FStore->Change(OwnSettings()));
        InWindow([&](TFormSettings* window) {
            // The steps from here on touch the keys, the repeat and the pad buttons, so a part
            // that was written too early would show up in the comparison at the end.
            Bind(window, ShiftLeft, 0, Qt::Key_B);
            QTest::mouseClick(Button(window, QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
            ClickRadio(window->RadioOwnRepeat);
            window->PadCombos[0]->setCurrentIndex(0);
            window->Buttons->setFocus();
            // The "close box" row does nothing here. Its window stays open and is then closed by
            // InWindow.
            if (way == QStringLiteral("cancel"))
                QTest::mouseClick(Button(window, QDialogButtonBox::Cancel), Qt::LeftButton);
            else if (way == QStringLiteral("escape"))
                PressKey(window, Qt::Key_Escape);
            // Cancel and Escape must have closed the window by now; only the "close box" row still
            // has it open.
            QCOMPARE(window->isVisible(), way == QStringLiteral("close box"));
        });
        QVERIFY(FStore->Current() == OwnSettings());
    }

    void repeatTimesOnlyWithTheOwnRepeat()
    {
        InWindow([](TFormSettings* window) {
            QVERIFY(window->RadioDesktopRepeat->isChecked());
            QVERIFY(!window->SpinDelay->isEnabled());
            QVERIFY(!window->SpinInterval->isEnabled());
            QCOMPARE(window->SpinDelay->minimum(), 0);
            QCOMPARE(window->SpinDelay->maximum(), 1000);
            QCOMPARE(window->SpinInterval->minimum(), 0);
            QCOMPARE(window->SpinInterval->maximum(), 200);
            // By default the step down repeats as the shifts do; below 0 its box says so.
            QVERIFY(!window->SpinStepDown->isEnabled());
            // The same -1 comes back from the store as an empty optional and is shown as words,
            // not as a number.
            QCOMPARE(window->SpinStepDown->value(), -1);
            QCOMPARE(window->SpinStepDown->text(), QStringLiteral("как сдвиги"));
            QCOMPARE(window->SpinStepDown->maximum(), 200);

            ClickRadio(window->RadioOwnRepeat);
            QVERIFY(window->SpinDelay->isEnabled());
            QVERIFY(window->SpinInterval->isEnabled());
            QVERIFY(window->SpinStepDown->isEnabled());
            // Typed past its bound, a time stops at the bound.
            window->SpinInterval->setFocus();
            // With all the text selected the first digit replaces the old value. 2 and 25 fit, but
            // the last digit would make 250, above the maximum of 200, so it is not taken and 25
            // stays.
            window->SpinInterval->selectAll();
            PressKey(window, Qt::Key_2);
            PressKey(window, Qt::Key_5);
            PressKey(window, Qt::Key_0);
            QCOMPARE(window->SpinInterval->value(), 25);
            window->SpinDelay->setValue(400);
            QTest::mouseClick(Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        // The step down was enabled but not touched, so its -1 is stored as an empty optional. The
        // extra parentheses are for the commas in the braces.
        QVERIFY((FStore->Current().Repeat == TKeyRepeat{true, 400, 25, std::nullopt}));

        // The step down at a pace of its own, and back to the shifts' with one step below 0.
        InWindow([](TFormSettings* window) {
            // The window opens on the settings just saved, with the own repeat on, so the box can
            // be set at once.
            window->SpinStepDown->setValue(60);
            QTest::mouseClick(Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QVERIFY((FStore->Current().Repeat == TKeyRepeat{true, 400, 25, 60}));
        InWindow([](TFormSettings* window) {
            QCOMPARE(window->SpinStepDown->value(), 60);
            // 0 is still a time of its own. One step down from it gives -1, which means "as the
            // shifts".
            window->SpinStepDown->setValue(0);
            window->SpinStepDown->setFocus();
            PressKey(window, Qt::Key_Down);
            QCOMPARE(window->SpinStepDown->text(), QStringLiteral("как сдвиги"));
            QTest::mouseClick(Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QVERIFY((FStore->Current().Repeat == TKeyRepeat{true, 400, 25, std::nullopt}));

        InWindow([](TFormSettings* window) {
            QVERIFY(window->SpinDelay->isEnabled());
            ClickRadio(window->RadioDesktopRepeat);
            QVERIFY(!window->SpinDelay->isEnabled());
            QTest::mouseClick(Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        // Only the switch is checked. This test leaves open what becomes of the times when the
        // desktop's repeat is chosen.
        QVERIFY(!FStore->Current().Repeat.Own);
    }

    // The store says once what was wrong with its file.
    void theReadProblemIsShownOnce()
    {
        // A directory with the name of the settings file cannot be read as a file, which gives the
        // store a problem to report.
        QVERIFY(QDir(FDirectory->path()).mkdir(QStringLiteral("settings.ini")));
        // Takes the place of the store from init, which was built before the obstacle was there.
        FStore = std::make_unique<TSettingsStore>(FDirectory->path().toStdString());
        InWindow([](TFormSettings* window) {
            QVERIFY(window->LabelProblem->isVisible());
            QVERIFY(!window->LabelProblem->text().isEmpty());
        });
        // The store is the same and so is the obstacle; showing the problem in the first window
        // has used it up.
        InWindow([](TFormSettings* window) { QVERIFY(window->LabelProblem->isHidden()); });
    }

    // A file that cannot be written is said in a box; the choices still hold for the session.
    void aSettingsFileThatCannotBeWrittenIsSaid()
    {
        // The store is given a plain file as its directory, so no settings file can be created in
        // it.
        QFile notAFolder(FDirectory->filePath(QStringLiteral("not-a-folder")));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.close();
        FStore = std::make_unique<TSettingsStore>(notAFolder.fileName().toStdString());
        bool said = false;
        InWindow([&](TFormSettings* window) {
            Bind(window, Pause, 0, Qt::Key_P);
            // Queued from inside the open window and before the click, because the message box
            // appears, and has to be answered, while the click is still being handled.
            OnNextModal<QMessageBox>([&](QMessageBox* box) {
                QCOMPARE(box->icon(), QMessageBox::Warning);
                said = !box->text().isEmpty();
            });
            QTest::mouseClick(Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
            // The window closes although nothing could be written; it does not hold the player
            // back.
            QVERIFY(!window->isVisible());
        });
        QVERIFY(said);
        QCOMPARE(FStore->Current().Keys[Pause][0], int(Qt::Key_P));
        // The window must also have been destroyed, not just hidden.
        QCOMPARE(LiveWindows<TFormSettings>(), 0);
    }

    void theMenuOpensItWithTheGamePaused()
    {
        NewResultsDir();
        OpenWindow();
        QCOMPARE(Form->N4->text(), QStringLiteral("Настройки"));
        // A game has to be running, or the timer checks below would say nothing about the pause.
        StartHeldGame();
        bool seen = false;
        // Queued before the click on the menu, which comes back only when the settings window has
        // closed.
        OnNextModal<TFormSettings>([&](TFormSettings* window) {
            seen = true;
            QVERIFY(!Form->GameForm.Timer1.Enabled());
            Bind(window, ShiftLeft, 1, Qt::Key_A);
            QTest::mouseClick(Button(window, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(Form->menuBar(), Qt::LeftButton, {}, Form->menuBar()->actionGeometry(Form->N4).center());
        QVERIFY(seen);
        // The timer runs again after the window closes, so the pause lasts just as long as the
        // window.
        QVERIFY(Form->GameForm.Timer1.Enabled());
        // The main window has a store of its own, Settings; FStore plays no part in this test.
        QCOMPARE(Form->Settings->Current().Keys[ShiftLeft][1], int(Qt::Key_A));
        CloseWindow();
    }
};

// Supplies main with an application object. The moc file is included after it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
