#include "HeldWindow.h"
#include "history/record/Replayer.h"
#include "platform/Random.h"
#include "results/FileResults.h"
#include "ui/dialogs/EditName.h"
#include "ui/dialogs/TableResults.h"
#include "ui/glass/ReplayPlayer.h"
#include "ui/glass/ReplayWindow.h"
#include "ui/kit/Application.h"
#include "ui/kit/ImageView.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

using namespace brusvel;
using brusvel::testing::OnNextModal;
using brusvel::testing::PressCloseBox;
using brusvel::testing::ShowActive;
using brusvel::testing::Type;

namespace {

int CountOf(const std::vector<TGameEvent>& events, TGameEventKind kind)
{
    return int(std::count_if(events.begin(), events.end(), [kind](const TGameEvent& e) { return e.Kind == kind; }));
}

// What the player sees at the end of a game: the settled squares, the counters and every pixel of the glass.
struct TPicture {
    std::vector<std::uint8_t> Grid;
    std::vector<std::uint32_t> Pixels;
    QString Rows;
    QString Points;

    bool operator==(const TPicture&) const = default;
};

TPicture PictureOf(TGlassWindow& form)
{
    TPicture picture;
    for (int column = 1; column <= GlassColumns; ++column)
        for (int row = 1; row <= GlassRows; ++row)
            picture.Grid.push_back(form.Glass->Grid(column, row));
    TImage& image = form.ImageGlass->Image();
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            picture.Pixels.push_back(image.Pixel(x, y));
    picture.Rows = form.LabelCountRow->text();
    picture.Points = form.LabelBalls->text();
    return picture;
}

} // namespace

class GameHistoryTest : public QObject, brusvel::testing::THeldWindow {
    Q_OBJECT

    int Figures = 0;

    static void Press(QWidget* window, Qt::Key key) { QTest::keyClick(window->windowHandle(), key); }
    void Press(Qt::Key key) { Press(Form.get(), key); }

    // Once the game is over the keys press buttons again, and Space would start a new game: the game's keys and
    // ticks act only while it runs.
    void GameKey(Qt::Key key)
    {
        if (Form->GameForm.Timer1.Enabled())
            Press(key);
    }

    void Tick()
    {
        if (Form->GameForm.Timer1.Enabled())
            Form->Timer1Timer();
    }

    // A few figures shifted, turned, pushed and dropped with the keys, a tick between them.
    void PlaySomeFigures(int figures)
    {
        for (int i = 0; i < figures; ++i) {
            GameKey(++Figures % 2 ? Qt::Key_Left : Qt::Key_Right);
            GameKey(Qt::Key_Up);
            Tick();
            GameKey(Qt::Key_Down);
            GameKey(Qt::Key_Space);
            Tick();
            Tick();
            Tick();
        }
    }

private slots:
    void init()
    {
        NewResultsDir();
        OpenWindow();
    }

    void cleanup() { CloseWindow(); }

    void PlayToTheEnd()
    {
        for (int round = 0; round < 500 && Form->GameForm.Timer1.Enabled(); ++round)
            PlaySomeFigures(1);
        QVERIFY(!Form->GameForm.Timer1.Enabled());
    }

    void aGamePlayedToItsEndIsKeptWithItsNameAndReplaysTheSame()
    {
        StartHeldGame();
        // Kept before the name window opens, and named before the results window opens: a player may well leave
        // the program from either.
        std::vector<TGameRecord> keptAtTheNameWindow;
        OnNextModal<TFormEditName>([&](TFormEditName* window) {
            keptAtTheNameWindow = History();
            Type(window->Edit1, QStringLiteral("Маша"));
            QTest::keyClick(window->Edit1, Qt::Key_Return);
        });
        std::vector<TGameRecord> keptAtTheTable;
        OnNextModal<TFormTableResults>([&](TFormTableResults*) { keptAtTheTable = History(); });
        PlayToTheEnd();
        const TPicture atTheEnd = PictureOf(*Form);

        const std::vector<TGameRecord> games = History();
        QCOMPARE(keptAtTheNameWindow.size(), std::size_t(1));
        QCOMPARE(keptAtTheNameWindow[0].Name, std::nullopt);
        QCOMPARE(keptAtTheTable, games);
        QCOMPARE(games.size(), std::size_t(1));
        const TGameRecord& game = games[0];
        QCOMPARE(game.End, TGameEnd::GameOver);
        QCOMPARE(game.Name, std::optional<std::string>("\xCC\xE0\xF8\xE0"));
        QCOMPARE(QString::number(game.Rows), atTheEnd.Rows);
        QCOMPARE(QString::number(game.Points), atTheEnd.Points);
        QVERIFY(game.Figures > 0);
        QVERIFY(game.StartUtcMs > 0);
        QVERIFY(game.Replay);
        const std::vector<TGameEvent>& events = *game.Replay;
        QVERIFY(CountOf(events, TGameEventKind::Tick) > game.Figures);
        for (TGameEventKind kind : {EventOf(TMove::Left), EventOf(TMove::Right), EventOf(TMove::Turn),
                 EventOf(TMove::Down), EventOf(TMove::Drop)})
            QVERIFY(CountOf(events, kind) > 0);
        QCOMPARE(game.KeyPresses, int(events.size()) - CountOf(events, TGameEventKind::Tick));
        // The end of the game switched the timer off, and the name window came after it: neither is a pause.
        QCOMPARE(CountOf(events, TGameEventKind::PauseBegin), 0);
        QCOMPARE(game.PausedMs, 0u);
        QVERIFY(game.DurationMs >= events.back().TimeMs);

        TImage glassImage(250, 625);
        TImage nextImage(88, 88);
        TGameForm form;
        TGlass glass(glassImage, nextImage, form);
        QVERIFY(ReplayGame(glass, game).Matches);
    }

    // A game over is in the history once, whether the player closes the name window or the program quits, which
    // closes every window, while the name window stands; without a name, and without a result saved.
    void aGameLeftAtTheNameWindowIsKeptWithoutAName_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("the name window closed") << false;
        QTest::newRow("the program quit") << true;
    }

    void aGameLeftAtTheNameWindowIsKeptWithoutAName()
    {
        QFETCH(bool, quit);
        StartHeldGame();
        bool nameWindowShown = false;
        OnNextModal<TFormEditName>([&](TFormEditName* window) {
            nameWindowShown = true;
            Type(window->Edit1, QStringLiteral("Маша"));
            if (quit)
                QApplication::closeAllWindows();
            else
                PressCloseBox(window);
        });
        PlayToTheEnd();
        QVERIFY(nameWindowShown);
        QCOMPARE(Form->isVisible(), !quit);
        Form.reset();

        const std::vector<TGameRecord> games = History();
        QCOMPARE(games.size(), std::size_t(1));
        QCOMPARE(games[0].End, TGameEnd::GameOver);
        QCOMPARE(games[0].Name, std::nullopt);
        QVERIFY(games[0].Points > 0);
        QCOMPARE(ReadHistoryFile(HistoryPath()).History.SkippedLines, std::size_t(0));
        QVERIFY(!QFile::exists(ResultsDir->filePath("results.bxr")));
    }

    void thePauseBoxAndAMenuWindowDuringAGameArePauses()
    {
        StartHeldGame();
        PlaySomeFigures(1);
        OnNextModal<QMessageBox>([](QMessageBox*) {});
        QTest::mouseClick(Form->ButtonPause, Qt::LeftButton);
        OnNextModal([](QWidget*) {});
        Form->N1Click();
        PlaySomeFigures(1);
        Form->Button1Click();

        const std::vector<TGameRecord> games = History();
        QCOMPARE(games.size(), std::size_t(1));
        const std::vector<TGameEvent>& events = *games[0].Replay;
        std::vector<TGameEventKind> pauses;
        for (const TGameEvent& event : events)
            if (!IsMove(event.Kind) && event.Kind != TGameEventKind::Tick)
                pauses.push_back(event.Kind);
        QCOMPARE(pauses,
            (std::vector<TGameEventKind>{TGameEventKind::PauseBegin, TGameEventKind::PauseEnd,
                TGameEventKind::PauseBegin, TGameEventKind::PauseEnd}));
        // Moves and ticks surround the pauses: the game went on after them.
        QVERIFY(IsMove(events.back().Kind) || events.back().Kind == TGameEventKind::Tick);
        QVERIFY(games[0].PausedMs <= games[0].DurationMs);
    }

    void startDuringAGameKeepsItAsRestartedAndBeginsANewOne()
    {
        StartHeldGame();
        PlaySomeFigures(2);
        const QString points = Form->LabelBalls->text();
        Form->Button1Click();
        QVERIFY(Form->GameForm.Timer1.Enabled());
        QCOMPARE(Form->LabelBalls->text(), QStringLiteral("0"));

        std::vector<TGameRecord> games = History();
        QCOMPARE(games.size(), std::size_t(1));
        QCOMPARE(games[0].End, TGameEnd::Restarted);
        QCOMPARE(QString::number(games[0].Points), points);
        QCOMPARE(games[0].Name, std::nullopt);

        // The new game is recorded from its own Start, with a seed of its own.
        PlaySomeFigures(1);
        Form->Button1Click();
        games = History();
        QCOMPARE(games.size(), std::size_t(2));
        QVERIFY(games[1].StartUtcMs >= games[0].StartUtcMs);
        QVERIFY(games[1].Replay->size() < games[0].Replay->size());
        TImage glassImage(250, 625);
        TImage nextImage(88, 88);
        TGameForm form;
        TGlass glass(glassImage, nextImage, form);
        for (const TGameRecord& game : games)
            QVERIFY(ReplayGame(glass, game).Matches);
    }

    void closingTheWindowDuringAGameKeepsItAsClosed()
    {
        StartHeldGame();
        PlaySomeFigures(2);
        PressCloseBox(Form.get());
        QVERIFY(!Form->isVisible());
        std::vector<TGameRecord> games = History();
        QCOMPARE(games.size(), std::size_t(1));
        QCOMPARE(games[0].End, TGameEnd::Closed);
        QVERIFY(!games[0].Replay->empty());

        // The window's end after its close adds nothing.
        Form.reset();
        QCOMPARE(History().size(), std::size_t(1));
    }

    void noGameNoHistory()
    {
        OnNextModal([](QWidget*) {});
        Form->N1Click();
        Form->ButtonPauseClick();
        PressCloseBox(Form.get());
        Form.reset();
        QCOMPARE(ReadHistoryFile(HistoryPath()).State, TFileState::Missing);
    }

    void aFailedAppendIsShownAndTheGameGoesOn()
    {
        QVERIFY(QDir(ResultsDir->path()).mkdir(QString::fromStdString(std::string(HistoryFileName))));
        StartHeldGame();
        PlaySomeFigures(1);
        QString shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool timerOffDuringTheBox = false;
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            shown = box->text();
            icon = box->icon();
            timerOffDuringTheBox = !Form->GameForm.Timer1.Enabled();
        });
        Form->Button1Click();
        QVERIFY2(shown.startsWith(QStringLiteral("Не удалось добавить партию в историю")), qPrintable(shown));
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY(timerOffDuringTheBox);
        QVERIFY(Form->GameForm.Timer1.Enabled());
        QVERIFY(Form->Timer1->isActive());
        QVERIFY(Form->isVisible());

        // Closing the window does not stop for a box when the append fails.
        bool boxShown = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                boxShown = true;
                modal->close();
            }
        });
        PressCloseBox(Form.get());
        QCoreApplication::processEvents();
        QVERIFY(!boxShown);
        QVERIFY(!Form->isVisible());
    }

    // A game over that cannot be added says so before the name window, which the player answers as ever, and the
    // result is saved; a name has no game to go to then, and no second box says so.
    void aFailedAppendAtGameOverIsShownOnceAndTheResultIsSaved()
    {
        QVERIFY(QDir(ResultsDir->path()).mkdir(QString::fromStdString(std::string(HistoryFileName))));
        StartHeldGame();
        QStringList boxes;
        QTimer boxWatch;
        connect(&boxWatch, &QTimer::timeout, [&boxes] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
                boxes << box->text();
                box->close();
            }
        });
        boxWatch.start(5);
        bool nameWindowShown = false;
        OnNextModal<TFormEditName>([&](TFormEditName* window) {
            nameWindowShown = true;
            Type(window->Edit1, QStringLiteral("Маша"));
            QTest::keyClick(window->Edit1, Qt::Key_Return);
        });
        bool tableShown = false;
        OnNextModal<TFormTableResults>([&](TFormTableResults*) { tableShown = true; });
        PlayToTheEnd();
        boxWatch.stop();

        QVERIFY(nameWindowShown);
        QVERIFY(tableShown);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith(QStringLiteral("Не удалось добавить партию в историю")), qPrintable(boxes[0]));
        Form->FileResults->Load();
        QCOMPARE(Form->FileResults->ByBalls[1].Name, std::string("\xCC\xE0\xF8\xE0"));
    }

    void theReplayWindowShowsTheGameAsPlayedWithItsOwnButtonsAndKeys()
    {
        StartHeldGame();
        PlaySomeFigures(5);
        const TPicture played = PictureOf(*Form);
        const QRect panel = Form->Panel1->geometry();
        const QRect start = Form->Button1->geometry();
        const int heightWithoutMenu = Form->height() - Form->menuBar()->height();
        PressCloseBox(Form.get());
        Form.reset();
        std::vector<TGameRecord> games = History();
        QCOMPARE(games.size(), std::size_t(1));
        // Played by the test, the game took a moment; spread out, its events stand apart in the replay's time.
        TGameRecord record = games[0];
        for (std::size_t i = 0; i < record.Replay->size(); ++i)
            (*record.Replay)[i].TimeMs = std::uint32_t(i * 20);

        // The replay draws its figures from its own source: a game beside it goes on with the figures it had.
        RandSeed(77);
        const std::int32_t nextDraw = Random(1'000'000);
        RandSeed(77);
        TReplayWindow window(record, 1, Clock);
        QVERIFY(window.FormCreate());
        ShowActive(&window);
        QCOMPARE(window.windowTitle(), QStringLiteral("Брусвель — повтор партии 1"));
        // Without the game's menu, the glass and the buttons stand where they stand in the game's window.
        QVERIFY(window.menuWidget() == nullptr);
        QCOMPARE(window.Panel1->geometry(), panel);
        QCOMPARE(window.Button1->geometry(), start);
        QCOMPARE(window.height(), heightWithoutMenu);
        TReplayPlayer* replay = window.Replay();
        QVERIFY(replay != nullptr);
        // The keys come in the middle of the replay, which stands there until the test moves it on.
        Clock.Move(replay->LengthMs() / 2);
        const std::size_t middle = replay->Replayer().Played();
        QVERIFY(middle > 0);
        QVERIFY(!replay->AtEnd());
        // The game's keys do nothing; Space pauses the replay and goes on with it, and drops nothing.
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Space, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space})
            Press(&window, key);
        QVERIFY(!replay->Paused());
        QCOMPARE(replay->Replayer().Played(), middle);

        // Пауза pauses and goes on as Space does; Старт starts again as Home does.
        QTest::mouseClick(window.ButtonPause, Qt::LeftButton);
        QVERIFY(replay->Paused());
        QVERIFY(window.LabelReplay->text().contains(QStringLiteral("пауза")));
        Clock.Move(replay->LengthMs());
        QCOMPARE(replay->Replayer().Played(), middle);
        QTest::mouseClick(window.ButtonPause, Qt::LeftButton);
        QVERIFY(!replay->Paused());
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        QCOMPARE(replay->ShownMs(), std::uint32_t(0));
        QVERIFY(replay->Replayer().Played() < middle);
        Clock.Move(replay->LengthMs());
        QVERIFY(replay->AtEnd());
        QVERIFY(!replay->Replayer().Diverged());
        QCOMPARE(replay->Replayer().Tally().Figures, record.Figures);
        QVERIFY(PictureOf(window) == played);
        QCOMPARE(Random(1'000'000), nextDraw);

        // Esc closes the replay, which records and saves nothing.
        Press(&window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), brusvel::testing::EventWaitMs);
        QCOMPARE(History().size(), std::size_t(1));
        QVERIFY(!QFile::exists(ResultsDir->filePath("results.bxr")));
    }
};

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Брусвель"));
    GameHistoryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GameHistoryTest.moc"
