#include "HeldWindow.h"
#include "results/FileResults.h"
#include "ui/dialogs/EditName.h"
#include "ui/dialogs/TableResults.h"
#include "ui/kit/Application.h"
#include "ui/kit/ImageView.h"
#include "ui/settings/SettingsStore.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

using namespace brusvel;
using brusvel::testing::OnNextModal;

namespace {

// Chooses a menu command with the mouse, as a player does, so that its handler runs inside an event.
void ClickMenu(QMenuBar* menuBar, QAction* action)
{
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(action).center());
}

QColor PixelOf(TImage& image, int x, int y)
{
    return QColor::fromRgb(image.Pixel(x, y));
}

} // namespace

class MainWindowTest : public QObject, brusvel::testing::THeldWindow {
    Q_OBJECT

    void StartGameAndEnter()
    {
        Form->Button1Click();
        Form->Timer1Timer();
        QVERIFY(Form->Glass->Figure);
        QCOMPARE(Form->Glass->Figure->Y, 25);
    }

private slots:
    void init()
    {
        // A game goes on running, but only the test makes it tick. Every simulated key lets Qt handle what is due,
        // and on a loaded machine the real timer's period may be over by then: a tick between a move and its check
        // would shift the figure.
        NewResultsDir();
        OpenWindow();
    }

    void cleanup() { CloseWindow(); }

    void startsIdleWithEmptyGlassAndSilverPreview()
    {
        QCOMPARE(Form->windowTitle(), QStringLiteral("Брусвель"));
        QCOMPARE(Form->Glass->SquareSize, 25);
        QCOMPARE(Form->LabelCountRow->text(), QStringLiteral("0"));
        QCOMPARE(Form->LabelBalls->text(), QStringLiteral("0"));
        QVERIFY(!Form->GameForm.Timer1.Enabled());
        QVERIFY(!Form->Timer1->isActive());
        QCOMPARE(Form->GameForm.Timer1.Interval(), 800);
        QCOMPARE(Form->ImageGlass->size(), QSize(250, 625));
        QCOMPARE(Form->Panel1->geometry(), QRect(10, 7, 256, 631));
        QCOMPARE(Form->width(), 364);
        QCOMPARE(Form->height() - Form->menuBar()->height(), 664);
        QCOMPARE(Form->StatusBar->height(), 19);
        QCOMPARE(Form->StatusBar->currentMessage(), QString());
        for (int y = 0; y < 88; y += 7)
            for (int x = 0; x < 88; x += 7)
                QCOMPARE(PixelOf(Form->ImageNext->Image(), x, y), QColor(192, 192, 192));
        QCOMPARE(PixelOf(Form->ImageGlass->Image(), 0, 600), QColor(192, 192, 192));
        QCOMPARE(PixelOf(Form->ImageGlass->Image(), 24, 600), QColor(Qt::white));
        QCOMPARE(QApplication::focusWidget(), Form->Button1);
        QCOMPARE(Form->menuBar()->actions(), (QList<QAction*>{Form->N2, Form->N3, Form->N4, Form->N1}));
    }

    // Off by default; turned on in the settings, the glass shows at once where Space will put the figure, and Space
    // puts it there.
    void theLandingShadowFollowsTheSettings()
    {
        StartGameAndEnter();
        const auto landing = Form->Glass->LandingCells();
        const auto figure = Form->Glass->Figure->Cells();
        const auto look = [&](QColor edge) {
            for (const TPoint& cell : landing) {
                if (std::find(figure.begin(), figure.end(), cell) != figure.end())
                    continue;
                const TRect rect = Form->Glass->CellRect(cell);
                if (PixelOf(Form->ImageGlass->Image(), rect.Left, rect.Top) != edge ||
                    PixelOf(Form->ImageGlass->Image(), rect.Left + 2, rect.Top + 2) != QColor(192, 192, 192))
                    return false;
            }
            return true;
        };
        QVERIFY(look(QColor(192, 192, 192)));

        TPlayerSettings settings = Form->Settings->Current();
        settings.Shadow = true;
        QVERIFY(!Form->Settings->Change(settings));
        QVERIFY(look(QColor(Qt::black)));
        settings.Shadow = false;
        QVERIFY(!Form->Settings->Change(settings));
        QVERIFY(look(QColor(192, 192, 192)));
        settings.Shadow = true;
        QVERIFY(!Form->Settings->Change(settings));
        QVERIFY(look(QColor(Qt::black)));
        QTest::keyClick(Form->windowHandle(), Qt::Key_Space);
        QVERIFY(Form->Glass->Figure->Cells() == landing);
    }

    void keysMoveTheFigureOnlyWhileTheGameRuns()
    {
        // No game: keys keep their ordinary meaning. An arrow moves the focus between the buttons, and Space presses
        // the focused one.
        QTest::keyClick(Form->windowHandle(), Qt::Key_Right);
        QVERIFY(!Form->Glass->Figure);
        QCOMPARE(QApplication::focusWidget(), Form->ButtonPause);
        Form->Button1->setFocus();
        QSignalSpy startClicks(Form->Button1, &QPushButton::clicked);
        QTest::keyClick(Form->windowHandle(), Qt::Key_Space);
        QCOMPARE(startClicks.count(), 1);
        QVERIFY(Form->GameForm.Timer1.Enabled());
        QVERIFY(Form->Timer1->isActive());
        QCOMPARE(Form->Timer1->interval(), 800);

        Form->Timer1Timer();
        TFigure& figure = *Form->Glass->Figure;
        const int column = figure.X;
        QTest::keyClick(Form->windowHandle(), Qt::Key_Down);
        QCOMPARE(figure.Y, 24);
        QTest::keyClick(Form->windowHandle(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(figure.X, column - 1);
        QTest::keyClick(Form->windowHandle(), Qt::Key_Right);
        QCOMPARE(figure.X, column);

        // The pivot's cell shows a square; the repaint reaches the screen without leaving anything dirty.
        const int left = (figure.X - 1) * 25;
        const int top = 625 - figure.Y * 25;
        QCOMPARE(PixelOf(Form->ImageGlass->Image(), left, top), QColor(Qt::black));
        QCOMPARE(PixelOf(Form->ImageGlass->Image(), left + 1, top + 1), QColor(160, 160, 164));
        QTRY_VERIFY_WITH_TIMEOUT(Form->ImageGlass->Image().Dirty().IsEmpty(), brusvel::testing::EventWaitMs);

        // During a game Space drops the figure and never presses the focused button; unlisted keys are eaten too.
        QTest::keyClick(Form->windowHandle(), Qt::Key_Space);
        QCOMPARE(startClicks.count(), 1);
        std::int32_t minX, maxX, minY, maxY;
        figure.GetBounds(minX, maxX, minY, maxY);
        QCOMPARE(figure.Y + minY, 1);
        QTest::keyClick(Form->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(Form->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), Form->Button1);
        QVERIFY(Form->GameForm.Timer1.Enabled());
    }

    void duringAGameAutoRepeatedKeysActAndNoShortcutFires()
    {
        QAction shortcut(Form.get());
        shortcut.setShortcut(Qt::CTRL | Qt::Key_R);
        Form->addAction(&shortcut);
        QSignalSpy triggers(&shortcut, &QAction::triggered);
        QTest::keyClick(Form->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(triggers.count(), 1);

        StartGameAndEnter();
        QTest::keyClick(Form->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(triggers.count(), 1);

        // A held key: one press, then auto-repeated presses, each one a command. After its first fall every kind
        // of figure lies wholly in the glass and may move.
        Form->Timer1Timer();
        const int column = Form->Glass->Figure->X;
        QTest::simulateEvent(Form->windowHandle(), true, Qt::Key_Left, {}, {}, false);
        QTest::simulateEvent(Form->windowHandle(), true, Qt::Key_Left, {}, {}, true);
        QTest::simulateEvent(Form->windowHandle(), false, Qt::Key_Left, {}, {}, false);
        QCOMPARE(Form->Glass->Figure->X, column - 2);
    }

    void fontsOfTheControlsAndOfTheMenu()
    {
        for (QWidget* control : std::initializer_list<QWidget*>{Form->Button1, Form->ButtonPause, Form->Label1,
                 Form->Label2, Form->Label3, Form->LabelCountRow, Form->LabelBalls}) {
            QCOMPARE(control->font().family(), QStringLiteral("Arial"));
            QCOMPARE(control->font().pixelSize(), 16);
        }
        // The menu is drawn in the system's menu font, not in the window's.
        QCOMPARE(Form->menuBar()->font(), QApplication::font(Form->menuBar()));
    }

    void enterAndSpacePressTheFocusedButtonOnlyWithoutAGame_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void enterAndSpacePressTheFocusedButtonOnlyWithoutAGame()
    {
        QFETCH(int, key);
        QSignalSpy startClicks(Form->Button1, &QPushButton::clicked);
        QTest::keyClick(Form->windowHandle(), Qt::Key(key));
        QCOMPARE(startClicks.count(), 1);
        QVERIFY(Form->GameForm.Timer1.Enabled());

        // The game takes every key now: the focused Start button is not pressed again.
        QTest::keyClick(Form->windowHandle(), Qt::Key(key));
        QCOMPARE(startClicks.count(), 1);
        QCOMPARE(QApplication::focusWidget(), Form->Button1);
    }

    void startDuringAGameBeginsAFreshOne()
    {
        StartGameAndEnter();
        for (int i = 0; i < 30; ++i)
            Form->Timer1Timer();
        Form->Button1Click();
        QVERIFY(Form->GameForm.Timer1.Enabled());
        QCOMPARE(Form->Glass->Figure->X, 0);
        QCOMPARE(Form->LabelBalls->text(), QStringLiteral("0"));
        for (int column = 1; column <= 10; ++column)
            for (int row = 1; row <= 25; ++row)
                QCOMPARE(Form->Glass->Grid(column, row), std::uint8_t(0));
    }

    void pauseStopsTheTimerUntilTheBoxCloses()
    {
        Form->ButtonPauseClick();
        QVERIFY(!Form->GameForm.Timer1.Enabled()); // no game: no box, nothing happens

        StartGameAndEnter();
        const int restarts = Form->GameForm.Timer1.Restarts();
        bool seen = false;
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("Брусвель (пауза)"));
            QCOMPARE(box->text(), QStringLiteral("Для продолжения нужно закрыть это окно."));
            QCOMPARE(box->icon(), QMessageBox::Information);
            QCOMPARE(box->buttons().size(), 1);
            QVERIFY(!Form->GameForm.Timer1.Enabled());
            QVERIFY(!Form->Timer1->isActive());
            seen = true;
        });
        QTest::mouseClick(Form->ButtonPause, Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(Form->GameForm.Timer1.Enabled());
        QCOMPARE(Form->GameForm.Timer1.Restarts(), restarts + 1);
    }

    void menuCommandsStopTheGameAndRestoreTheTimer()
    {
        OnNextModal([&](QWidget*) { QVERIFY(!Form->GameForm.Timer1.Enabled()); });
        Form->N1Click();
        QVERIFY(!Form->GameForm.Timer1.Enabled()); // no game before: stays off

        StartGameAndEnter();
        OnNextModal([&](QWidget* modal) {
            QCOMPARE(modal->windowTitle(), QStringLiteral("Автор"));
            QVERIFY(!Form->GameForm.Timer1.Enabled());
        });
        ClickMenu(Form->menuBar(), Form->N1);
        QVERIFY(Form->GameForm.Timer1.Enabled());

        OnNextModal([&](QWidget* modal) {
            QCOMPARE(modal->windowTitle(), QStringLiteral("Таблица результатов"));
            QVERIFY(!Form->GameForm.Timer1.Enabled());
        });
        ClickMenu(Form->menuBar(), Form->N2);
        QVERIFY(Form->GameForm.Timer1.Enabled());
    }

    void aFailingMenuCommandStillRestoresTheTimer()
    {
        // A results file that opens but cannot be read makes the command fail: reading a process's memory from
        // address 0 always gives an input/output error.
        StartGameAndEnter();
        const QString results = ResultsDir->filePath("results.bxr");
        QVERIFY(QFile::link("/proc/self/mem", results));
        bool timerOnWhenReported = false;
        bool closedByEnter = false;
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            QCOMPARE(box->icon(), QMessageBox::Critical);
            timerOnWhenReported = Form->GameForm.Timer1.Enabled();
            // The running game must not take the box's keys.
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            closedByEnter = !box->isVisible();
        });
        ClickMenu(Form->menuBar(), Form->N2);
        QVERIFY(timerOnWhenReported);
        QVERIFY(closedByEnter);
        QVERIFY(Form->GameForm.Timer1.Enabled());
        QVERIFY(QFile::remove(results));
    }

    void aRankedGameIsNamedSavedAndShown()
    {
        // Squares under the entry cells make the first figure find no room: the game ends with the points it has.
        Form->Button1Click();
        Form->Glass->SetBalls(57);
        for (int column = 4; column <= 7; ++column)
            Form->Glass->Grid(column, 25) = 1;

        bool tableShown = false;
        OnNextModal<TFormEditName>([&](TFormEditName* window) {
            QVERIFY(!Form->GameForm.Timer1.Enabled());
            window->Edit1->insert(QStringLiteral("  Игрок <b>№1</b>  "));
            QTest::keyClick(window->Edit1, Qt::Key_Return);
        });
        OnNextModal<TFormTableResults>([&](TFormTableResults* window) {
            auto* list = window->findChild<QTableWidget*>("ListView1");
            QVERIFY(list != nullptr);
            QCOMPARE(list->rowCount(), 1);
            QCOMPARE(list->item(0, 1)->text(), QStringLiteral("57"));
            QCOMPARE(list->item(0, 2)->text(), QStringLiteral("Игрок <b>№1</b>"));
            tableShown = true;
        });
        Form->Timer1Timer();
        QVERIFY(tableShown);
        QVERIFY(!Form->GameForm.Timer1.Enabled());

        Form->FileResults->Load();
        QCOMPARE(Form->FileResults->ByBalls[1].Balls, 57);
        QCOMPARE(Form->FileResults->ByRows[1].Name,
            std::string("\xc8\xe3\xf0\xee\xea <b>\xb9"
                        "1</b>"));
        QVERIFY(QFile::remove(ResultsDir->filePath("results.bxr")));
    }

    void anEscapedExceptionIsShownAndTheProgramGoesOn()
    {
        QString shown;
        QTimer::singleShot(0, [] { throw std::runtime_error("Диск полон"); });
        OnNextModal<QMessageBox>([&](QMessageBox* box) { shown = box->text(); });
        QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("Диск полон"), brusvel::testing::EventWaitMs);
        QVERIFY(Form->isVisible());
    }
};

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Брусвель"));
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
