#include "HeldWindow.h"
#include "ui/glass/ReplayPlayer.h"
#include "ui/glass/ReplayWindow.h"
#include "ui/kit/Application.h"
#include "ui/main/AwayWatch.h"

#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace brusvel;
using brusvel::testing::EventWaitMs;
using brusvel::testing::OnNextModal;
using brusvel::testing::PressCloseBox;
using brusvel::testing::PressKey;
using brusvel::testing::ShowActive;

namespace {

enum class TLeaving { OtherProgram, Minimised };

// Closes every modal window but the expected one while it lives, and counts them: a pause box that must not come
// fails the test instead of hanging it.
class TUnexpectedModals {
public:
    explicit TUnexpectedModals(QWidget* expected = nullptr) : FExpected(expected)
    {
        QObject::connect(&FPoll, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == FExpected || !modal->isVisible())
                return;
            ++FCount;
            PressCloseBox(modal);
        });
        FPoll.start(5);
    }

    int Count() const { return FCount; }

private:
    QPointer<QWidget> FExpected;
    QTimer FPoll;
    int FCount = 0;
};

std::vector<TGameEventKind> PausesOf(const TGameRecord& game)
{
    std::vector<TGameEventKind> pauses;
    for (const TGameEvent& event : *game.Replay)
        if (event.Kind == TGameEventKind::PauseBegin || event.Kind == TGameEventKind::PauseEnd)
            pauses.push_back(event.Kind);
    return pauses;
}

} // namespace

Q_DECLARE_METATYPE(TLeaving)

class AwayPauseTest : public QObject, brusvel::testing::THeldWindow {
    Q_OBJECT

    // The player leaves, and everything the watch does about it has been done when this returns: a pause box it
    // opens has been answered by then. The window minimised is the game's unless another is given.
    void Leave(TLeaving way, QWidget* window = nullptr)
    {
        QWidget* left = window ? window : Form.get();
        if (way == TLeaving::OtherProgram) {
            // What the window system reports when another program's window becomes the active one.
            emit qApp->applicationStateChanged(Qt::ApplicationInactive);
            QVERIFY(Form->AwayWatch->Pending());
            QTRY_VERIFY_WITH_TIMEOUT(!Form->AwayWatch->Pending(), EventWaitMs);
        } else if (!left->isMinimized()) {
            // As the window system minimises it: the window hears of it from the platform, some time later. By
            // then a pause may have come and gone and restored the window: either way the two agree again.
            QWindow* native = left->windowHandle();
            native->setWindowStates(Qt::WindowMinimized);
            QTRY_VERIFY_WITH_TIMEOUT(
                left->isMinimized() == bool(native->windowStates() & Qt::WindowMinimized), EventWaitMs);
        }
        QCoreApplication::sendPostedEvents();
    }

    static void WaysOfLeaving()
    {
        QTest::addColumn<TLeaving>("way");
        QTest::newRow("another program") << TLeaving::OtherProgram;
        QTest::newRow("minimised") << TLeaving::Minimised;
    }

private slots:
    void init()
    {
        NewResultsDir();
        OpenWindow();
    }

    void cleanup() { CloseWindow(); }

    void leavingPausesTheGameAsThePauseButtonDoes_data() { WaysOfLeaving(); }

    void leavingPausesTheGameAsThePauseButtonDoes()
    {
        QFETCH(TLeaving, way);
        StartHeldGame();
        const int restarts = Form->GameForm.Timer1.Restarts();
        int boxes = 0;
        int moreBoxes = -1;
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            ++boxes;
            QCOMPARE(box->windowTitle(), QStringLiteral("Брусвель (пауза)"));
            QCOMPARE(box->text(), QStringLiteral("Для продолжения нужно закрыть это окно."));
            QCOMPARE(box->icon(), QMessageBox::Information);
            QVERIFY(!Form->GameForm.Timer1.Enabled());
            QVERIFY(!Form->Timer1->isActive());
            // Leaving again while the box waits, either way, brings no second box.
            TUnexpectedModals others(box);
            Leave(TLeaving::OtherProgram);
            Leave(TLeaving::Minimised);
            moreBoxes = others.Count();
            QVERIFY(!Form->Timer1->isActive());
        });
        Leave(way);
        QCOMPARE(boxes, 1);
        QCOMPARE(moreBoxes, 0);
        TUnexpectedModals later;

        // Closed, the box lets the game go on where the player sees it, as after the pause button: the timer runs
        // from a new period and the keys move the figure.
        QVERIFY(!Form->isMinimized());
        QVERIFY(Form->GameForm.Timer1.Enabled());
        QVERIFY(Form->Timer1->isActive());
        QCOMPARE(Form->Timer1->interval(), Form->GameForm.Timer1.Interval());
        QCOMPARE(Form->GameForm.Timer1.Restarts(), restarts + 1);
        const int column = Form->Glass->Figure->X;
        PressKey(Form.get(), Qt::Key_Left);
        QCOMPARE(Form->Glass->Figure->X, column - 1);

        // The history keeps the time away as one pause.
        Form->Button1Click();
        const std::vector<TGameRecord> games = History();
        QCOMPARE(games.size(), std::size_t(1));
        QCOMPARE(PausesOf(games[0]), (std::vector{TGameEventKind::PauseBegin, TGameEventKind::PauseEnd}));
        QVERIFY(games[0].PausedMs <= games[0].DurationMs);
        QCOMPARE(later.Count(), 0);
    }

    void aMomentWithoutAnActiveWindowIsNotLeaving()
    {
        // While one of the game's windows closes and the next takes the focus, the application may be inactive
        // for an instant.
        StartHeldGame();
        TUnexpectedModals boxes;
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(Form->AwayWatch->Pending());
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(!Form->AwayWatch->Pending());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(boxes.Count(), 0);
        QVERIFY(Form->GameForm.Timer1.Enabled());
    }

    void leavingWithoutAGameOfThePlayerChangesNothing_data()
    {
        QTest::addColumn<bool>("replay");
        QTest::addColumn<TLeaving>("way");
        QTest::newRow("no game, another program") << false << TLeaving::OtherProgram;
        QTest::newRow("no game, minimised") << false << TLeaving::Minimised;
        QTest::newRow("replay, another program") << true << TLeaving::OtherProgram;
        QTest::newRow("replay, minimised") << true << TLeaving::Minimised;
    }

    void leavingWithoutAGameOfThePlayerChangesNothing()
    {
        QFETCH(bool, replay);
        QFETCH(TLeaving, way);
        std::unique_ptr<TReplayWindow> replayWindow;
        if (replay) {
            StartHeldGame();
            for (int i = 0; i < 10; ++i)
                Form->Timer1Timer();
            Form->Button1Click();
            const std::vector<TGameRecord> games = History();
            QCOMPARE(games.size(), std::size_t(1));
            // Spread out, the replay has events still to come while its clock stands at their start.
            TGameRecord record = games[0];
            for (std::size_t i = 0; i < record.Replay->size(); ++i)
                (*record.Replay)[i].TimeMs = std::uint32_t(i * 20);
            OpenWindow();
            // The replay stands in front of the game's window, as the history opens it.
            replayWindow = std::make_unique<TReplayWindow>(record, 1, Clock);
            QVERIFY(replayWindow->FormCreate());
            ShowActive(replayWindow.get());
            // The replayed game runs its timer as the player's game did.
            QVERIFY(replayWindow->GameForm.Timer1.Enabled());
        }

        TUnexpectedModals boxes;
        Leave(way, replayWindow.get());
        QCOMPARE(boxes.Count(), 0);
        QVERIFY(!Form->GameForm.Timer1.Enabled());
        if (replay) {
            QVERIFY(replayWindow->GameForm.Timer1.Enabled());
            QVERIFY(!replayWindow->Replay()->Paused());
            QVERIFY(!replayWindow->Replay()->AtEnd());
        }
    }

    void leavingWhileAnErrorBoxIsOpenAddsNoPause_data() { WaysOfLeaving(); }

    void leavingWhileAnErrorBoxIsOpenAddsNoPause()
    {
        // An error that escapes an event handler is shown while the game's timer runs on; the player is still
        // answering the game's own window.
        QFETCH(TLeaving, way);
        StartHeldGame();
        bool seen = false;
        int boxes = -1;
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            QCOMPARE(box->icon(), QMessageBox::Critical);
            TUnexpectedModals others(box);
            Leave(way);
            boxes = others.Count();
            QVERIFY(Form->GameForm.Timer1.Enabled());
            seen = true;
        });
        QTimer::singleShot(0, [] { throw std::runtime_error("Диск полон"); });
        QTRY_VERIFY_WITH_TIMEOUT(seen, EventWaitMs);
        QCOMPARE(boxes, 0);
        QVERIFY(Form->GameForm.Timer1.Enabled());
    }
};

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Брусвель"));
    AwayPauseTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AwayPauseTest.moc"
