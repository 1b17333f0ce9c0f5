/*
 * Follows a replay request from the command line to a recorded game. ParseCommandLine sorts the
 * arguments into a game to play, a wanted replay or a refusal; FindReplay looks the wanted game up
 * in a history file; RunCommandLine takes the arguments with a folder and answers with an exit
 * status. The data tables pack the expected outcomes into plain numbers and strings, which the
 * test bodies decode. Histories are written with HistoryLine into a temporary folder of their own,
 * so no row sees another row's games.
 */
#include "history/file/HistoryFile.h"
#include "ui/app/Program.h"
#include "ui/kit/Application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

using namespace brusvel;

namespace {

// The points double as the game's identity: the lookup test tells by them which game was found.
// They must not be negative, since they are converted to an unsigned seed; 10 points give the seed
// 79190. Without a replay the Replay member keeps its default, which the lookup is expected to
// refuse.
TGameRecord Game(std::int32_t points, bool withReplay)
{
    TGameRecord record;
    record.StartUtcMs = 1'800'000'000'000;
    record.Seed = std::uint64_t(points) * 7919;
    record.Points = points;
    if (withReplay)
        record.Replay = std::vector<TGameEvent>{{0, TGameEventKind::Tick, true}, {800, TGameEventKind::Tick, true}};
    return record;
}

} // namespace

class ReplayCommandTest : public QObject {
    Q_OBJECT

private slots:
    void parsesTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // -1: the game; -3: the last game's replay; N: game N's; -2: refused.
        QTest::addColumn<long long>("expected");
        QTest::newRow("no arguments") << QStringList{} << -1LL;
        QTest::newRow("game 3") << QStringList{"--replay", "3"} << 3LL;
        // Zero passes the parser as a plain number; refusing it is left to the lookup, where the
        // row "number 0" covers it.
        QTest::newRow("game 0, which no history has") << QStringList{"--replay", "0"} << 0LL;
        QTest::newRow("the last") << QStringList{"--replay", "last"} << -3LL;
        QTest::newRow("no number") << QStringList{"--replay"} << -2LL;
        QTest::newRow("a word") << QStringList{"--replay", "first"} << -2LL;
        QTest::newRow("negative") << QStringList{"--replay", "-1"} << -2LL;
        QTest::newRow("signed") << QStringList{"--replay", "+1"} << -2LL;
        QTest::newRow("spaces") << QStringList{"--replay", " 1"} << -2LL;
        // The Arabic-Indic digit one is a digit to Unicode too, so a parser that asked only
        // whether a character is a digit would let it through.
        QTest::newRow("other digits") << QStringList{"--replay", QStringLiteral("١")} << -2LL;
        QTest::newRow("empty") << QStringList{"--replay", ""} << -2LL;
        QTest::newRow("two numbers") << QStringList{"--replay", "1", "2"} << -2LL;
        QTest::newRow("unknown option") << QStringList{"--help"} << -2LL;
        QTest::newRow("a long word") << QStringList{"--replay", "abcdefghijklmnopqrstuvwxyz"} << -2LL;
        QTest::newRow("a stray word") << QStringList{"3"} << -2LL;
    }

    void parsesTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(long long, expected);
        // The result holds one of three alternatives, and each branch checks which one before
        // std::get, which throws on the wrong one.
        const auto command = ParseCommandLine(arguments);
        if (expected == -1) {
            QVERIFY(std::holds_alternative<TPlayGame>(command));
        } else if (expected == -2) {
            QVERIFY(std::holds_alternative<TBadCommandLine>(command));
            const std::string& message = std::get<TBadCommandLine>(command).Message;
            // A refusal has to show the usage and stay on a single line.
            QVERIFY(message.find("--replay N|last") != std::string::npos);
            QVERIFY(message.find('\n') == std::string::npos);
        } else {
            QVERIFY(std::holds_alternative<TReplayWanted>(command));
            // An empty number stands for "last", so it stays distinct from every number a player
            // can type, 0 included.
            const auto number = std::get<TReplayWanted>(command).Number;
            if (expected == -3)
                QVERIFY(!number);
            else
                QCOMPARE(number, std::optional<std::size_t>(std::size_t(expected)));
        }
    }

    void aHugeNumberIsAGameThatIsNotThere()
    {
        // The value is far beyond the largest 64-bit number, about 1.8 * 10^19. The parser must
        // neither refuse it nor let it wrap round to a small number that could name a real game.
        const auto command = ParseCommandLine({"--replay", "99999999999999999999999999"});
        QVERIFY(std::holds_alternative<TReplayWanted>(command));
        QTemporaryDir dir;
        const std::filesystem::path path = HistoryFilePath(dir.path().toStdString());
        // The unnamed stream is closed at the end of this statement, so the line is in the file
        // before FindReplay opens it. The only game has a replay, so the refusal can come from
        // nothing but the number.
        std::ofstream(path) << HistoryLine(Game(1, true));
        QVERIFY(std::holds_alternative<std::string>(FindReplay(path, std::get<TReplayWanted>(command))));
    }

    void findsTheGameToReplay_data()
    {
        QTest::addColumn<QString>("history");
        // Coded differently from the parsing table: 0 asks for the last game, a negative value for
        // game 0, and a positive one for the game of that number.
        QTest::addColumn<long long>("number");
        // The points of the game found, or what the refusal names.
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("refusal");
        // Games by their points, "-" for one without a replay; "missing" and "folder" for no file.
        QTest::newRow("the first") << "10 20 30" << 1LL << 10 << QString();
        QTest::newRow("the third") << "10 20 30" << 3LL << 30 << QString();
        QTest::newRow("the last") << "10 20 30" << 0LL << 30 << QString();
        QTest::newRow("one past the end") << "10 20 30" << 4LL << 0 << QStringLiteral("от 1 до 3");
        QTest::newRow("number 0") << "10 20 30" << -1LL << 0 << QStringLiteral("от 1 до 3");
        QTest::newRow("without a replay") << "-10 20" << 1LL << 0 << QStringLiteral("нет записи ходов");
        QTest::newRow("the last without a replay") << "10 -20" << 0LL << 0 << QStringLiteral("нет записи ходов");
        QTest::newRow("an empty history") << "" << 0LL << 0 << QStringLiteral("нет ни одной партии");
        QTest::newRow("no history") << "missing" << 0LL << 0 << QStringLiteral("ещё нет");
        QTest::newRow("a folder") << "folder" << 1LL << 0 << QStringLiteral("не обычный файл");
    }

    void findsTheGameToReplay()
    {
        QFETCH(QString, history);
        QFETCH(long long, number);
        QFETCH(int, points);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const std::filesystem::path path = HistoryFilePath(dir.path().toStdString());
        if (history == "folder") {
            // The folder takes the history file's own name, so the path exists but is no regular
            // file.
            QVERIFY(QDir().mkdir(QString::fromStdString(path.string())));
        } else if (history != "missing") {
            // The stream lives only in this branch and is closed before the lookup reads. For an
            // empty history it still creates a file without lines, which has to be refused in
            // other words than a missing one.
            std::ofstream file(path, std::ios::binary);
            // "-10 20" becomes two lines: 10 points without a replay, then 20 points with one.
            for (const QString& game : history.split(u' ', Qt::SkipEmptyParts))
                file << HistoryLine(Game(std::abs(game.toInt()), !game.startsWith(u'-')));
        }
        TReplayWanted wanted;
        // Left unset for 0, so that FindReplay picks the last game itself.
        if (number != 0)
            wanted.Number = number < 0 ? 0 : std::size_t(number);
        const auto found = FindReplay(path, wanted);
        if (refusal.isEmpty()) {
            QVERIFY(std::holds_alternative<TReplayFound>(found));
            const TReplayFound& replay = std::get<TReplayFound>(found);
            QCOMPARE(replay.Record.Points, points);
            QVERIFY(replay.Record.Replay);
            // The answer carries the game's number counted from 1, also when the last was asked
            // for: "10 20 30" has two spaces, so the last is 3. This holds only while the rows
            // separate games by single spaces.
            QCOMPARE(replay.Number, std::size_t(number == 0 ? history.count(u' ') + 1 : number));
        } else {
            QVERIFY(std::holds_alternative<std::string>(found));
            const QString message = QString::fromStdString(std::get<std::string>(found));
            QVERIFY2(message.contains(refusal), qPrintable(message));
            QVERIFY(!message.contains(u'\n'));
        }
    }

    void aReplayThatCannotBeShownOrABadCommandLineOpensNoWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // The temporary folder is empty, so the lookup fails with status 1; arguments that do not
        // parse give 2.
        QTest::newRow("no history") << QStringList{"--replay", "last"} << 1;
        QTest::newRow("a bad command line") << QStringList{"--replay", "x"} << 2;
    }

    void aReplayThatCannotBeShownOrABadCommandLineOpensNoWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QTemporaryDir dir;
        QCOMPARE(RunCommandLine(arguments, dir.path().toStdString()), status);
        // The list covers the whole application, so a window left over by an earlier test would
        // fail this one too.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

int main(int argc, char** argv)
{
    // Made before the test object and so destroyed after it; widget calls need a living
    // application. qExec's result, the number of failed tests, becomes the exit status.
    TApplication application(argc, argv);
    ReplayCommandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ReplayCommandTest.moc"
