// The history window over a history made by the recorder: its table, its chart, its statistics, the replay it
// opens and the GIF it saves.

#include "ui/history/HistoryWindow.h"
#include "HeldWindow.h"
#include "game/WindowlessGlass.h"
#include "history/chart/ChartSvg.h"
#include "history/file/HistoryFile.h"
#include "platform/Cp1251.h"
#include "platform/Random.h"
#include "results/FileResults.h"
#include "support/PlayRecorder.h"
#include "ui/glass/ReplayPlayer.h"
#include "ui/glass/ReplayWindow.h"
#include "ui/history/HistoryChartView.h"
#include "ui/history/HistoryTableModel.h"
#include "ui/kit/Application.h"

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimeZone>

#include <ctime>
#include <fstream>
#include <memory>

using namespace brusvel;
using brusvel::testing::EventWaitMs;
using brusvel::testing::LiveWindows;
using brusvel::testing::OnNextModal;
using brusvel::testing::PressKey;
using brusvel::testing::ShowActive;

namespace {

// A whole game as the window records it: ticks 100 ms apart, every third one followed by a shift or a drop.
TGameRecord RecordedGame(std::uint64_t seed, std::int64_t startUtcMs)
{
    // The glass here has no window behind it, so a game can be recorded without opening a form.
    // The timer reference is the game's own: it stays enabled while the game runs, and its going
    // off is what ends the loop below.
    TWindowlessGlass windowless;
    const TTimer& timer = windowless.Form.Timer1;
    // Seeding comes before the recorder is made, so that equal seeds give equal games from run to
    // run.
    RandSeed(seed);
    test::TPlayRecorder recorder(windowless.Glass, startUtcMs);
    // Time is counted in milliseconds from the start of the game and is apart from startUtcMs, so
    // no real clock is waited on.
    std::uint32_t now = 0;
    for (int tick = 1; timer.Enabled(); ++tick) {
        now += 100;
        recorder.Tick(now);
        // The timer is asked again because the tick just made may have ended the game, and a
        // finished game takes no press. Tick 3 is odd and shifts left at 310 ms; tick 6 is even
        // and drops at 610 ms.
        if (timer.Enabled() && tick % 3 == 0)
            recorder.Press(tick % 2 ? TMove::Left : TMove::Drop, now + 10);
    }
    // The end is 50 ms after the last tick, which is later than a press at now + 10, so the
    // recorded times never run backwards.
    return recorder.Finish(now + 50);
}

QString Cell(const TFormHistory& window, int row, int column)
{
    // Row is the place in the table's present order, so the same row may give another game once
    // the table is sorted.
    return window.Games->index(row, column).data().toString();
}

// A number of the table, whatever separates its thousands.
long long NumberIn(const TFormHistory& window, int row, int column)
{
    QString digits = Cell(window, row, column);
    // Everything but digits goes, a minus sign included, so this suits only numbers that are not
    // negative. A cell without digits gives 0.
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    return digits.toLongLong();
}

} // namespace

// Each test starts with an empty results folder. Most fill it through WriteHistory, then read it
// with the window from Open and compare what is shown with Recorded, or with what the command line
// tools write from the same file.
class HistoryWindowTest : public QObject, brusvel::testing::THeldWindow {
    Q_OBJECT

    std::vector<TGameRecord> Recorded;

    // Three games a day apart; the second, named, stands in the results table.
    void WriteHistory()
    {
        // Seeds 11, 12 and 13 give the three games, and 86'400'000 ms is one day. They are
        // appended oldest first, so Recorded[i] is the game that the window numbers i + 1.
        for (std::uint64_t i = 0; i < 3; ++i) {
            TGameRecord game = RecordedGame(11 + i, 1'765'000'000'000 + std::int64_t(i) * 86'400'000);
            if (i == 1)
                game.Name = Utf8ToCp1251("Маша");
            // The file and Recorded get the same game, name included, so later checks can compare
            // the two field by field.
            AppendToHistory(HistoryFilePath(Directory()), game);
            Recorded.push_back(game);
        }
        // TFileResults needs someone to show its dialogs. These answer at once and show nothing,
        // so filling the results table cannot stop the test at a modal window.
        struct : IResultsDialogs {
            void ShowMalformedFile() override {}
            bool EditName(std::string&) override { return false; }
            int ShowTable(TFileResults&) override { return 0; }
        } dialogs;
        TFileResults results(Directory(), dialogs);
        // Rows, points and name are copied from the second game, so that the history window can
        // find it in the results table and mark it as confirmed. The name is sure to be set, as
        // the loop above gives it to game 1 by index.
        const TRecFileResult entry{Recorded[1].Rows, Recorded[1].Points, *Recorded[1].Name};
        results.InsertByRows(entry);
        results.InsertByBalls(entry);
        // The results must be on disk before a test calls Open, since the window is given only the
        // folder.
        results.Save();
    }

    // Shows the window and runs the event loop until it has loaded the history. It gives null when
    // that takes longer than EventWaitMs, and each caller checks for it: QVERIFY cannot be used
    // here, as it returns without a value.
    std::unique_ptr<TFormHistory> Open()
    {
        // The replays it opens move only when the test moves the clock.
        auto window = std::make_unique<TFormHistory>(Directory(), nullptr, Clock);
        window->show();
        if (!QTest::qWaitFor([&] { return window->Loaded(); }, EventWaitMs))
            return nullptr;
        return window;
    }

private slots:
    void init()
    {
        // One test object serves all the tests, so the folder and the recorded games of the
        // previous one must be replaced before the next.
        NewResultsDir();
        Recorded.clear();
    }

    // Tests that never opened the game's window come here too; resetting an empty Form does
    // nothing.
    void cleanup() { CloseWindow(); }

    void theMenuOpensItAfterTheResultsWithTheGameStopped()
    {
        // The game runs while the test opens its windows, but only the test could make it tick.
        OpenWindow();
        const QList<QAction*> items = Form->menuBar()->actions();
        QCOMPARE(items, (QList<QAction*>{Form->N2, Form->N3, Form->N4, Form->N1}));
        QCOMPARE(Form->N3->text(), QStringLiteral("История"));

        // A game has to be running first, or the check that its timer stopped would hold without
        // proving anything.
        Form->Button1Click();
        bool stoppedWhileOpen = false;
        QString title;
        // The handler is set before the click because N3Click returns only after the window has
        // closed. Its findings go to variables outside, where the checks after the click see them
        // even if the handler never ran.
        OnNextModal<TFormHistory>([&](TFormHistory* window) {
            stoppedWhileOpen = !Form->Timer1->isActive() && !Form->GameForm.Timer1.Enabled();
            title = window->windowTitle();
            // A window of fixed size has equal minimum and maximum sizes, so a difference means
            // that the player can resize it.
            QVERIFY(window->minimumSize() != window->maximumSize());
            QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        });
        Form->N3Click();
        QVERIFY(stoppedWhileOpen);
        QCOMPARE(title, QStringLiteral("История партий"));
        // With the history closed, the game goes on by itself.
        QVERIFY(Form->Timer1->isActive());
    }

    void everyGameNewestFirstSortableWithTheConfirmedOneMarked()
    {
        WriteHistory();
        const auto window = Open();
        QVERIFY(window);
        QCOMPARE(window->Games->rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            // Newest first turns the order of recording round: row 0 is Recorded[2] with number 3,
            // and row 2 is Recorded[0] with number 1.
            const TGameRecord& game = Recorded[std::size_t(2 - row)];
            QCOMPARE(Cell(*window, row, THistoryTableModel::Number), QString::number(3 - row));
            QCOMPARE(NumberIn(*window, row, THistoryTableModel::Points), game.Points);
            QCOMPARE(Cell(*window, row, THistoryTableModel::Rows), QString::number(game.Rows));
            QCOMPARE(Cell(*window, row, THistoryTableModel::Figures), QString::number(game.Figures));
            QCOMPARE(Cell(*window, row, THistoryTableModel::End), QStringLiteral("конец игры"));
            // Row 1 is game 2, the only one that WriteHistory put in the results table.
            QCOMPARE(Cell(*window, row, THistoryTableModel::Confirmed), row == 1 ? QStringLiteral("✓") : QString());
        }
        QCOMPARE(Cell(*window, 1, THistoryTableModel::Name), QStringLiteral("Маша"));
        // The newest game is chosen, ready to watch.
        QVERIFY(window->ButtonWatch->isEnabled());

        // Neighbours are compared with <= because two games may have equal points.
        window->Table->sortByColumn(THistoryTableModel::Points, Qt::AscendingOrder);
        for (int row = 1; row < 3; ++row)
            QVERIFY(NumberIn(*window, row - 1, THistoryTableModel::Points) <=
                NumberIn(*window, row, THistoryTableModel::Points));
        // Numbers follow the order of recording, so ascending order brings the oldest game to the
        // top.
        window->Table->sortByColumn(THistoryTableModel::Number, Qt::AscendingOrder);
        QCOMPARE(Cell(*window, 0, THistoryTableModel::Number), QStringLiteral("1"));

        QVERIFY(window->LabelStats->text().contains(QStringLiteral("Партий: 3")));
        QVERIFY(!window->LabelNote->text().contains(QStringLiteral("Пропущено")));
    }

    // The window paints the very picture the tool writes: the same marks, lines and numbers, only its words in the
    // player's language and its times local (UTC here).
    void theChartHasTheToolsNumbers()
    {
        WriteHistory();
        const auto window = Open();
        QVERIFY(window);
        const QString written = ResultsDir->filePath("chart.svg");
        QProcess tool;
        // BRUSVEL_RESULTS is the tool's path, given by the build. The tool reads the very file
        // that the window has loaded.
        tool.start(QStringLiteral(BRUSVEL_RESULTS),
            {"--chart", written, QString::fromStdString(HistoryFilePath(Directory()).string())});
        // This is false also when the tool could not be started at all, so a missing program fails
        // here and not at the comparison.
        QVERIFY(tool.waitForFinished(EventWaitMs));
        QCOMPARE(tool.exitCode(), 0);
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList fromTool = QString::fromUtf8(file.readAll()).split(u'\n');
        // The window's picture goes through ChartSvg as well, so both sides are SVG text that can
        // be compared line by line.
        const QStringList fromWindow = QString::fromStdString(ChartSvg(window->Chart->Picture())).split(u'\n');

        // Text lines are left out, since their words and times differ by design; the lines that
        // draw something must agree exactly and in the same order.
        const auto shapes = [](const QStringList& lines) {
            QStringList kept;
            for (const QString& line : lines)
                if (!line.startsWith(QStringLiteral("<text")))
                    kept << line;
            return kept;
        };
        // The numbers of the axes, whatever separates their thousands.
        const auto numbers = [](const QStringList& lines) {
            // Only a text made wholly of digits and separators counts, so dates and captions are
            // passed over. A comma, a no-break space or a narrow one may separate thousands:
            // "12,500" and "12 500" with such a space both become 12500.
            QStringList found;
            static const QRegularExpression number(QStringLiteral(">([0-9][0-9\\x{00A0}\\x{202F},]*)</text>"));
            for (const QString& line : lines)
                if (const QRegularExpressionMatch match = number.match(line); match.hasMatch())
                    found << match.captured(1).remove(QRegularExpression(QStringLiteral("[^0-9]")));
            return found;
        };
        // Two empty lists would be equal too, so the comparison means something only once the tool
        // is known to have drawn enough.
        QVERIFY(shapes(fromTool).size() > 20);
        QCOMPARE(shapes(fromWindow), shapes(fromTool));
        QVERIFY(numbers(fromTool).size() >= 6);
        QCOMPARE(numbers(fromWindow), numbers(fromTool));
    }

    // Local time moves on an hour between two games ten minutes apart: the chart must not carry the older offset
    // past the clocks' change.
    void theChartsLocalTimesFollowTheClocksChange()
    {
        // The zone belongs to the whole process, so it is kept here and put back before the other
        // tests, which count on UTC.
        const QByteArray zoneBefore = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // The C library keeps the zone it has read, and must be told to read TZ again after each
        // change.
        tzset();
        if (!QTimeZone::systemTimeZone().hasTransitions()) {
            // QSKIP leaves the function at once, so the zone is restored before it.
            qputenv("TZ", zoneBefore);
            tzset();
            QSKIP("the time zone database is missing");
        }
        // From 23:00 winter time on 29 March 2025 to 05:00 summer time on 30 March, ten minutes apart.
        std::vector<TGameRecord> games(31);
        // The start is 22:00 UTC, and 30 steps of 600'000 ms end at 03:00 UTC. The clocks change
        // at 01:00 UTC: game 17 by index began at 01:50 local time and game 18 at 03:00. With the
        // winter offset kept, the last would read 04:00 and not 05:00.
        for (std::size_t i = 0; i < games.size(); ++i)
            games[i].StartUtcMs = 1'743'285'600'000 + std::int64_t(i) * 600'000;
        THistoryChartView chart;
        chart.resize(800, 500);
        // The chart is given a pointer to the games; the vector is declared before the chart and
        // so outlives it.
        chart.SetGames(&games);
        // The zone goes back before the first check that could leave the function. The picture
        // read below must therefore already hold the Berlin times.
        qputenv("TZ", zoneBefore);
        tzset();
        bool found = false;
        for (const TChartItem& item : chart.Picture().Items)
            if (const auto* text = std::get_if<TChartText>(&item); text && text->Text.starts_with("Партий: 31")) {
                QCOMPARE(QString::fromStdString(text->Text),
                    QStringLiteral("Партий: 31, с 29.03.2025 23:00 по 30.03.2025 05:00"));
                found = true;
            }
        // Without this a chart that lacks the caption would pass, as the comparison inside the
        // loop would never be made.
        QVERIFY(found);
    }

    void anEmptyHistorySaysSoInOneSentence()
    {
        // Nothing was appended, so the folder holds no history file at all; the window must still
        // finish loading.
        const auto window = Open();
        QVERIFY(window);
        QCOMPARE(window->Games->rowCount(), 0);
        QVERIFY(window->LabelNote->text().contains(QStringLiteral("В истории ещё нет партий")));
        QVERIFY(!window->ButtonWatch->isEnabled());
        QVERIFY(!window->ButtonGif->isEnabled());
        QVERIFY(window->Chart->accessibleDescription().contains(QStringLiteral("партий 0")));
    }

    void aDamagedHistoryShowsItsGoodGamesAndCountsTheRest()
    {
        WriteHistory();
        {
            // Appending keeps the three good games, and binary mode writes the bytes as given. The
            // inner block closes the file, so that everything is on disk before the window reads
            // it.
            std::ofstream file(HistoryFilePath(Directory()), std::ios::app | std::ios::binary);
            // Three bad lines: JSON cut short, three zero bytes and plain text. The zero bytes
            // need std::string with a length, as a plain literal would end at the first of them.
            file << "{\"v\":1,\"start\":\n" << std::string(3, '\0') << "\nnot json\n";
        }
        const auto window = Open();
        QVERIFY(window);
        QCOMPARE(window->Games->rowCount(), 3);
        const QString note = window->LabelNote->text();
        // The sentence must stand in the note exactly once, with all three bad lines in its count.
        QCOMPARE(note.count(QStringLiteral("Пропущено повреждённых строк: 3.")), 1);
    }

    void watchOpensTheReplayWhoseKeysSetItsPace()
    {
        WriteHistory();
        const auto window = Open();
        QVERIFY(window);
        // SelectGame goes by the order of recording, from 0, and not by table row: 0 is the oldest
        // game, which the replay's title calls 1.
        window->SelectGame(0);
        window->ButtonWatchClick();
        TReplayWindow* replay = nullptr;
        // The click returns with the replay still open, and gives no pointer to it, so it is
        // looked for among the application's windows.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TReplayWindow*>(widget); form && form->isVisible())
                replay = form;
        QVERIFY(replay);
        QCOMPARE(replay->windowTitle(), QStringLiteral("Брусвель — повтор партии 1"));
        QVERIFY(replay->isModal());
        QVERIFY(replay->Replay());
        ShowActive(replay);
        QVERIFY(replay->LabelReplayKeys->text().contains(QStringLiteral("Пробел")));

        // The keys come in the middle of the replay, which stands there until the test moves it on.
        Clock.Move(replay->Replay()->LengthMs() / 2);
        QVERIFY(replay->Replay()->Replayer().Played() > 0);
        QVERIFY(!replay->Replay()->AtEnd());
        PressKey(replay, Qt::Key_Space);
        QVERIFY(replay->Replay()->Paused());
        QVERIFY(replay->LabelReplay->text().contains(QStringLiteral("пауза")));
        // The count is taken while paused, to be compared after the keys that would move a figure
        // in a game.
        const std::size_t played = replay->Replay()->Replayer().Played();
        for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus})
            PressKey(replay, key);
        QCOMPARE(replay->Replay()->Speed(), 8);
        QVERIFY(replay->LabelReplay->text().contains(QStringLiteral("8×")));
        // From 8 one Minus gives 4, and the Plus after it raises the speed again before the replay
        // goes on.
        PressKey(replay, Qt::Key_Minus);
        QCOMPARE(replay->Replay()->Speed(), 4);
        PressKey(replay, Qt::Key_Plus);
        // Paused, nothing moves whatever the keys.
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Up})
            PressKey(replay, key);
        QCOMPARE(replay->Replay()->Replayer().Played(), played);

        PressKey(replay, Qt::Key_Space);
        QVERIFY(!replay->Replay()->Paused());
        QVERIFY(!replay->Replay()->AtEnd());
        // Half has been shown already, so a whole length more goes well past the end at any speed
        // of 1 or above. The time shown must stop at LengthMs all the same.
        Clock.Move(replay->Replay()->LengthMs());
        QVERIFY(replay->Replay()->AtEnd());
        // The recorded moves must have led to the recorded game, and the rows on the label are
        // compared with the record as well.
        QVERIFY(!replay->Replay()->Replayer().Diverged());
        QCOMPARE(replay->LabelCountRow->text(), QString::number(Recorded[0].Rows));
        QCOMPARE(replay->Replay()->ShownMs(), replay->Replay()->LengthMs());

        PressKey(replay, Qt::Key_Home);
        QVERIFY(!replay->Replay()->AtEnd());
        QVERIFY(replay->Replay()->ShownMs() < replay->Replay()->LengthMs());
        // Esc closes it, and the window goes.
        PressKey(replay, Qt::Key_Escape);
        // The window is deleted through the event loop some time after Escape, so the test waits
        // for the count to reach 0 and no longer uses the replay pointer.
        QTRY_COMPARE_WITH_TIMEOUT(LiveWindows<TReplayWindow>(), 0, EventWaitMs);
        // Watching only reads: the history must not have been set aside as damaged, and its three
        // games must still be there.
        QVERIFY(!QFile::exists(ResultsDir->filePath("history.jsonl.bad")));
        QCOMPARE(ReadHistoryFile(HistoryFilePath(Directory())).History.Games.size(), std::size_t(3));
    }

    void aGameWithoutItsReplaySaysSo()
    {
        TGameRecord game = RecordedGame(5, 1'765'000'000'000);
        // The game keeps its points and rows but loses its moves, so it can be listed and not
        // watched.
        game.Replay.reset();
        AppendToHistory(HistoryFilePath(Directory()), game);
        const auto window = Open();
        QVERIFY(window);
        QString said;
        OnNextModal<QMessageBox>([&](QMessageBox* box) { said = box->text(); });
        // No game is selected by hand, since the newest is chosen on opening and there is only
        // this one.
        window->ButtonWatchClick();
        QVERIFY2(said.startsWith(QStringLiteral("У партии 1 нет записи ходов")), qPrintable(said));
        QCOMPARE(LiveWindows<TReplayWindow>(), 0);
    }

    // Also with the landing shadow, which the window's GIF shows when the viewer's settings do.
    void theGifIsTheOneTheToolWrites_data()
    {
        QTest::addColumn<bool>("shadow");
        QTest::newRow("without the shadow") << false;
        QTest::newRow("with the shadow") << true;
    }

    void theGifIsTheOneTheToolWrites()
    {
        QFETCH(bool, shadow);
        WriteHistory();
        const auto window = Open();
        QVERIFY(window);
        // The setting is made before the click, which writes the GIF, and the tool gets --shadow
        // below to match it.
        window->Shadow = shadow;
        // Index 1 is the second game, which the suggested file name and the tool's --replay both
        // count from one as 2.
        window->SelectGame(1);
        const QString saved = ResultsDir->filePath("из окна.gif");
        QString suggested;
        // This stands in for the file dialog: it keeps the name the window suggests and answers
        // with a path in the test's folder.
        window->ChooseGifFile = [&](const QString& name) {
            suggested = name;
            return saved;
        };
        window->ButtonGifClick();
        // Only the end is compared, as a folder may stand before the suggested name.
        QVERIFY(suggested.endsWith(QStringLiteral("brusvel-2.gif")));
        QVERIFY(window->LabelNote->text().startsWith(QStringLiteral("GIF записан в")));

        const QString written = ResultsDir->filePath("tool.gif");
        QProcess tool;
        QStringList arguments{"--replay", "2", "--history",
            QString::fromStdString(HistoryFilePath(Directory()).string()), "--gif", written};
        if (shadow)
            arguments << "--shadow";
        tool.start(QStringLiteral(BRUSVEL_SIM), arguments);
        QVERIFY(tool.waitForFinished(EventWaitMs));
        QCOMPARE(tool.exitCode(), 0);
        QFile fromWindow(saved);
        QFile fromTool(written);
        QVERIFY(fromWindow.open(QIODevice::ReadOnly));
        QVERIFY(fromTool.open(QIODevice::ReadOnly));
        // Reading moves the file to its end, so the bytes are kept for both checks; a second
        // readAll would give nothing.
        const QByteArray windowBytes = fromWindow.readAll();
        // The signature shows that a GIF was really written, as two empty files would also be
        // equal.
        QVERIFY(windowBytes.startsWith("GIF89a"));
        QVERIFY(windowBytes == fromTool.readAll());
    }
};

int main(int argc, char** argv)
{
    // The window shows local time and the tool UTC: here they are one.
    qputenv("TZ", "UTC");
    // The zone is set before the application and any window exist, so no local time is worked out
    // under the machine's own zone.
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Брусвель"));
    HistoryWindowTest test;
    // The result is the number of failed tests, so the program ends with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "HistoryWindowTest.moc"
