// The game in progress that the main window keeps on disk while a game runs, and the games of programs that died,
// found as interrupted when the window starts.

#include "HeldWindow.h"
#include "history/inprogress/GameInProgress.h"
#include "history/inprogress/GameInProgressFinding.h"
#include "ui/app/Program.h"
#include "ui/history/HistoryTableModel.h"
#include "ui/history/HistoryWindow.h"

#include <QMessageBox>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace brusvel;
using brusvel::testing::EventWaitMs;
using brusvel::testing::OnNextModal;
using brusvel::testing::PressKey;

namespace {

std::string BytesOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The files of games in progress in a folder, kept-aside ones included.
std::vector<std::string> InProgressFiles(const std::filesystem::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().filename().string().starts_with(GameInProgressPrefix))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool StartsWith(const std::vector<TGameEvent>& events, const std::vector<TGameEvent>& prefix)
{
    return prefix.size() <= events.size() && std::equal(prefix.begin(), prefix.end(), events.begin());
}

// Counts the message boxes that open while it lives and closes each, so that a box nobody expects fails the test
// instead of hanging it.
class TBoxWatch {
public:
    TBoxWatch()
    {
        QObject::connect(&FPoll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            Texts.push_back(box->text());
            Icons.push_back(box->icon());
            box->close();
        });
        FPoll.start(5);
    }

    QStringList Texts;
    std::vector<QMessageBox::Icon> Icons;

private:
    QTimer FPoll;
};

} // namespace

class GameInProgressWindowTest : public QObject, brusvel::testing::THeldWindow {
    Q_OBJECT

    // A program that died while its game ran: the file it left, and what finding it gives.
    struct TDiedGame {
        std::string FileName;
        std::string Bytes;
        TGameRecord Found;
    };

    TGameInProgressWriter& InProgress() { return *Form->Keeping().InProgress(); }

    void Tick()
    {
        if (Form->GameForm.Timer1.Enabled())
            Form->Timer1Timer();
    }

    // What the next start would find of the window's game should the program die now: the file as it stands,
    // copied where no program holds it, found there.
    std::optional<TGameRecord> FoundIfDiedNow()
    {
        InProgress().Flush();
        QTemporaryDir elsewhere;
        const std::filesystem::path directory = elsewhere.path().toStdString();
        std::filesystem::copy_file(InProgress().Path(), directory / InProgress().Path().filename());
        TFoundGames found = FindGamesInProgress(HistoryFilePath(directory));
        if (!found.Problems.empty() || found.Interrupted.size() != 1)
            return std::nullopt;
        return std::move(found.Interrupted[0]);
    }

    // The falling figure dropped and brought to rest by the ticks after it.
    void DropFigureToRest(int restedBefore)
    {
        PressKey(Form.get(), Qt::Key_Space);
        for (int tick = 0; tick < 4; ++tick) {
            Tick();
            const std::optional<TGameRecord> found = FoundIfDiedNow();
            if (found && found->Figures > restedBefore)
                return;
        }
        QFAIL("the dropped figure never came to rest on disk");
    }

    // Plays a figure and a little more in a window of a folder of its own, then leaves the game in progress as a
    // program killed at that moment would: a file that nobody holds.
    void PlayAndDie(TDiedGame& died)
    {
        NewResultsDir();
        OpenWindow();
        StartHeldGame();
        DropFigureToRest(0);
        Clock.Move(1000);
        PressKey(Form.get(), Qt::Key_Left);
        const std::optional<TGameRecord> found = FoundIfDiedNow();
        QVERIFY(found);
        died = {InProgress().Path().filename().string(), BytesOf(InProgress().Path()), *found};
        CloseWindow();
    }

    // A game whose program died, left in a new results folder as that program would have left it.
    void LeaveDiedGame(TDiedGame& died)
    {
        PlayAndDie(died);
        if (QTest::currentTestFailed())
            return;
        NewResultsDir();
        WriteBytes(Directory() / died.FileName, died.Bytes);
    }

private slots:
    void init() { NewResultsDir(); }

    void cleanup() { CloseWindow(); }

    void theRunningGameIsOnDiskAsItIsPlayedAndGoesWhenItEnds()
    {
        OpenWindow();
        QVERIFY(!Form->Keeping().InProgress());
        StartHeldGame();
        const std::filesystem::path path = InProgress().Path();
        QCOMPARE(path.parent_path(), Directory());
        QVERIFY(path.filename().string().starts_with(GameInProgressPrefix));
        // A tick's events go at once: the game is on disk from its first ticks.
        const std::optional<TGameRecord> started = FoundIfDiedNow();
        QVERIFY(started);
        QCOMPARE(started->Figures, 0);
        QCOMPARE(started->Replay->back().Kind, TGameEventKind::Tick);

        DropFigureToRest(0);
        const std::optional<TGameRecord> atRest = FoundIfDiedNow();
        QVERIFY(atRest);
        QCOMPARE(atRest->End, TGameEnd::Interrupted);
        QCOMPARE(atRest->Figures, 1);
        QCOMPARE(atRest->Replay->back().Kind, TGameEventKind::Tick);

        // A key's event goes once it has waited half a second, also when no other event follows it; one that comes
        // meanwhile goes with it.
        PressKey(Form.get(), Qt::Key_Left);
        QCOMPARE(FoundIfDiedNow()->Replay->size(), atRest->Replay->size());
        Clock.Move(300);
        PressKey(Form.get(), Qt::Key_Right);
        Clock.Move(199);
        QCOMPARE(FoundIfDiedNow()->Replay->size(), atRest->Replay->size());
        Clock.Move(1);
        const std::optional<TGameRecord> halfASecondOn = FoundIfDiedNow();
        QVERIFY(halfASecondOn);
        QCOMPARE(halfASecondOn->Replay->size(), atRest->Replay->size() + 2);
        QCOMPARE(halfASecondOn->Replay->back().Kind, EventOf(TMove::Right));
        PressKey(Form.get(), Qt::Key_Left);
        Clock.Move(500);
        QCOMPARE(FoundIfDiedNow()->Replay->size(), atRest->Replay->size() + 3);

        // A pause may last long: what led up to it is on disk while the box stands.
        std::optional<TGameRecord> paused;
        OnNextModal<QMessageBox>([&](QMessageBox*) { paused = FoundIfDiedNow(); });
        Form->ButtonPauseClick();
        QVERIFY(paused);
        QCOMPARE(paused->Replay->back().Kind, TGameEventKind::PauseBegin);

        // The history takes the game when it ends, and the file holds no game until the next one is played.
        Clock.Move(500);
        Form->Button1Click();
        const std::vector<TGameRecord> games = History();
        QCOMPARE(games.size(), std::size_t(1));
        QCOMPARE(games[0].End, TGameEnd::Restarted);
        QCOMPARE(games[0].Seed, paused->Seed);
        QCOMPARE(games[0].StartUtcMs, paused->StartUtcMs);
        QVERIFY(StartsWith(*games[0].Replay, *paused->Replay));
        QCOMPARE(InProgress().Path(), path);
        QVERIFY(!FoundIfDiedNow());

        // Closing the window keeps the new game as closed, and the file goes with the window.
        Form.reset();
        QVERIFY(!std::filesystem::exists(path));
        QCOMPARE(History().size(), std::size_t(2));
        QCOMPARE(History()[1].End, TGameEnd::Closed);
        QVERIFY(InProgressFiles(Directory()).empty());
    }

    void theGameOfAProgramThatDiedIsFoundOnceAtTheNextStart()
    {
        TDiedGame died;
        LeaveDiedGame(died);
        if (QTest::currentTestFailed())
            return;

        OpenWindow();
        std::vector<TGameRecord> games = History();
        QCOMPARE(games.size(), std::size_t(1));
        QCOMPARE(games[0], died.Found);
        QVERIFY(InProgressFiles(Directory()).empty());
        // Never twice: not at another start, nor when the history shows it.
        OpenWindow();
        QCOMPARE(History(), games);

        QString end;
        OnNextModal<TFormHistory>([&](TFormHistory* window) {
            QVERIFY(QTest::qWaitFor([window] { return window->Loaded(); }, EventWaitMs));
            QCOMPARE(window->Games->rowCount(), 1);
            end = window->Games->index(0, THistoryTableModel::End).data().toString();
        });
        Form->N3Click();
        QCOMPARE(end, QStringLiteral("прервана"));
        QCOMPARE(History(), games);
    }

    // brusvel --replay reads the history only after the games of programs that died are in it.
    void aReplayFromTheCommandLineFindsThemFirst()
    {
        TDiedGame died;
        LeaveDiedGame(died);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(RunCommandLine({QStringLiteral("--replay"), QStringLiteral("2")}, Directory()), 1);
        QCOMPARE(History(), std::vector{died.Found});
        QVERIFY(InProgressFiles(Directory()).empty());
    }

    // The game itself, started as the player starts it, finds the game before its window is up. A copy of it in the
    // test's folder keeps its history there, as a portable game does.
    void theGameFindsThemWhenItStarts()
    {
        TDiedGame died;
        LeaveDiedGame(died);
        if (QTest::currentTestFailed())
            return;
        const std::filesystem::path game = Directory() / "brusvel";
        std::filesystem::copy_file(BRUSVEL_GAME, game);

        QProcess program;
        program.start(
            QString::fromStdString(game.string()), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(program.waitForStarted(EventWaitMs));
        const std::filesystem::path left = Directory() / died.FileName;
        const bool found = QTest::qWaitFor([&] { return !std::filesystem::exists(left); }, EventWaitMs);
        program.kill();
        QVERIFY(program.waitForFinished(EventWaitMs));
        QVERIFY(found);
        QCOMPARE(History(), std::vector{died.Found});
    }

    void twoCopiesInOneFolderEachKeepTheirOwnGame()
    {
        OpenWindow();
        StartHeldGame();
        DropFigureToRest(0);
        const std::filesystem::path firstPath = InProgress().Path();

        // The second copy's start leaves the first one's game alone: its program lives.
        auto second = std::make_unique<TSDIAppForm>(Directory(), Clock);
        QVERIFY(second->FormCreate());
        QVERIFY(std::filesystem::exists(firstPath));
        QVERIFY(History().empty());
        second->Button1Click();
        second->Timer1Timer();
        const std::filesystem::path secondPath = second->Keeping().InProgress()->Path();
        QVERIFY(secondPath != firstPath);
        QCOMPARE(InProgressFiles(Directory()),
            (std::vector{std::min(firstPath, secondPath).filename().string(),
                std::max(firstPath, secondPath).filename().string()}));

        second.reset();
        QVERIFY(!std::filesystem::exists(secondPath));
        QVERIFY(FoundIfDiedNow());
        QCOMPARE(History().size(), std::size_t(1));
        Form.reset();
        QVERIFY(InProgressFiles(Directory()).empty());
        const std::vector<TGameRecord> games = History();
        QCOMPARE(games.size(), std::size_t(2));
        QVERIFY(games[0].End == TGameEnd::Closed && games[1].End == TGameEnd::Closed);
    }

    // Where no file can be made, the game plays on without it: its history says what it must when the game ends.
    void aGameWithoutItsFilePlaysOn()
    {
        const std::filesystem::path notAFolder = Directory() / "file";
        WriteBytes(notAFolder, "a file where a folder should be\n");
        TBoxWatch boxes;
        Form = std::make_unique<TSDIAppForm>(notAFolder / "results", Clock, Directory());
        QVERIFY(Form->FormCreate());
        brusvel::testing::ShowActive(Form.get());
        StartHeldGame();
        QVERIFY(!Form->Keeping().InProgress());
        PressKey(Form.get(), Qt::Key_Space);
        for (int tick = 0; tick < 10; ++tick)
            Tick();
        Clock.Move(1000);
        PressKey(Form.get(), Qt::Key_Left);
        QVERIFY(Form->GameForm.Timer1.Enabled());
        QCOMPARE(boxes.Texts, QStringList());
    }

    void aForeignFileIsKeptAsideAndSaidOnce()
    {
        const std::filesystem::path foreign = Directory() / (std::string(GameInProgressPrefix) + "foreign");
        WriteBytes(foreign, "not a game of this program\n");
        TBoxWatch boxes;
        OpenWindow();
        QVERIFY(QTest::qWaitFor([&] { return !boxes.Texts.isEmpty(); }, EventWaitMs));
        QCOMPARE(boxes.Icons, std::vector{QMessageBox::Warning});
        QVERIFY(boxes.Texts[0].contains(QString::fromStdString(foreign.filename().string())));
        QVERIFY(!std::filesystem::exists(foreign));
        QCOMPARE(InProgressFiles(Directory()), std::vector{foreign.filename().string() + DamagedFileSuffix});
        QVERIFY(History().empty());

        OpenWindow();
        QCoreApplication::processEvents();
        QCOMPARE(boxes.Texts.size(), 1);
    }
};

QTEST_MAIN(GameInProgressWindowTest)
#include "GameInProgressWindowTest.moc"
