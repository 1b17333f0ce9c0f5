// The history commands on real files: what they print, what they write, and their exit statuses.

#include "ResultsToolFixture.h"

#include "history/file/HistoryFile.h"
#include "history/inprogress/GameInProgress.h"
#include "history/inprogress/GameInProgressText.h"
#include "history/record/ReplayText.h"
#include "platform/Cp1251.h"
#include "support/PlayedGame.h"
#include "tools/ToolLanguage.h"
#include "tools/results/CommandLine.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// A game without a replay whose rates come out round: 95 s less 5 s of pause leave 90 s, so 30
// figures make 20 a minute, and 75 key presses make 2.5 a figure.
TGameRecord Summary(
    std::int64_t startUtcMs, std::int32_t rows, std::int32_t points, TGameEnd end, std::optional<std::string> name)
{
    TGameRecord game;
    game.StartUtcMs = startUtcMs;
    game.End = end;
    game.Figures = 30;
    game.Rows = rows;
    game.Points = points;
    game.DurationMs = 95'000;
    game.PausedMs = 5'000;
    game.KeyPresses = 75;
    game.Name = std::move(name);
    return game;
}

// A game really played from `seed`, with its replay, for the tests that need one to run again. The
// name is added afterwards, as it plays no part in the replay.
TGameRecord Played(std::uint64_t seed, const std::string& name)
{
    TGameRecord record = PlayAndRecord(seed, {.MaxFigures = 25, .Whims = false}).Record;
    record.Name = name;
    return record;
}

class HistoryCommandsTest : public TResultsToolTest {
protected:
    // Built from the base class's Directory, which is constructed before this member.
    const std::filesystem::path HistoryFile = HistoryFilePath(Directory.Path());

    // Replaces the whole history file. `extra` follows the games byte for byte, so a test can add
    // a damaged line.
    void WriteHistory(const std::vector<TGameRecord>& games, const std::string& extra = {})
    {
        std::ofstream file(HistoryFile, std::ios::binary);
        for (const TGameRecord& game : games)
            file << HistoryLine(game);
        file << extra;
    }
};

TEST(HistoryCommandLineTest, TheHistoryCommandsTakeTheirFilesAndJsonOnlyBesideHistory)
{
    struct TCase {
        std::vector<std::string> Args;
        TResultsAction Action;
        bool Json;
        std::string Source;
        std::optional<std::filesystem::path> File;
    };
    // --json is a command by itself, but beside --history, on either side, it becomes a flag.
    // --chart takes the next argument as its output, kept in Source, and the one after it as the
    // history to read.
    const TCase cases[] = {
        {{"--history"}, TResultsAction::History, false, "", std::nullopt},
        {{"--history", "--json", "h"}, TResultsAction::History, true, "", "h"},
        {{"--json", "--history"}, TResultsAction::History, true, "", std::nullopt},
        {{"--stats", "h"}, TResultsAction::Stats, false, "", "h"},
        {{"--chart", "c.svg"}, TResultsAction::Chart, false, "c.svg", std::nullopt},
        {{"--chart", "c.svg", "h"}, TResultsAction::Chart, false, "c.svg", "h"},
        {{"--verify", "r.bxr"}, TResultsAction::Verify, false, "", "r.bxr"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Args));
        const TResultsCommand command = ParseCommandLine(c.Args);
        EXPECT_EQ(command.Action, c.Action);
        EXPECT_EQ(command.Json, c.Json);
        EXPECT_EQ(command.Source, c.Source);
        EXPECT_EQ(command.File, c.File);
    }
}

TEST_F(HistoryCommandsTest, WrongCommandLinesGiveStatusTwo)
{
    // --json joins --history once; a second one is refused like any other pair of commands.
    // --chart and --verify each refuse «-» with their own reason.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--stats", "--json"}, "ключи --stats и --json нельзя давать вместе"},
        {{"--history", "--json", "--json"}, "ключи --history и --json нельзя давать вместе"},
        {{"--history", "--check"}, "ключи --history и --check нельзя давать вместе"},
        {{"--chart"}, "--chart: не хватает имени файла для диаграммы (SVG)"},
        {{"--chart", "-"}, "--chart пишет диаграмму только в файл, не в стандартный вывод"},
        {{"--history", "-"}, "файл истории нельзя заменить стандартным вводом"},
        {{"--verify", "-"}, "файл результатов нельзя заменить стандартным вводом или выводом"},
        {{"--stats", "a", "b"}, "лишний аргумент «b»"},
    };
    for (const auto& [args, reason] : cases) {
        EXPECT_EQ(Run(args), 2) << reason;
        EXPECT_EQ(Err, "brusvel-results: " + reason + ". Справка: brusvel-results --help\n");
    }
}

TEST_F(HistoryCommandsTest, HistoryListsEveryGameOldestFirstWithNamesMadeSafe)
{
    const std::string anna = Utf8ToCp1251("Анна\x1B[2J");
    // The third game starts 1000 s after the second, at 08:26:40, and the list shows 08:26: the
    // seconds are cut, not rounded. The unfinished JSON line at the end must be counted and must
    // not hide the games before it.
    WriteHistory({Summary(1'765'955'520'000, 11, 1234, TGameEnd::GameOver, anna),
                     Summary(1'765'959'000'000, 0, 35, TGameEnd::Restarted, std::nullopt),
                     Summary(1'765'960'000'000, 2, 90, TGameEnd::Closed, "x")},
        "{\"v\":1,\"damaged\n");
    ASSERT_EQ(Run({"--history"}), 0) << Err;
    EXPECT_EQ(Out,
        "История партий " + HistoryFile.string() +
            " (время начала — UTC)\n"
            "  №  Начало            Длина  Фигуры  Ряды  Баллы  Фигур/мин  Клавиш/фигуру  Конец         Имя\n"
            "  1  17.12.2025 07:12   1:35      30    11   1234       20,0            2,5  конец игры    Анна␛[2J\n"
            "  2  17.12.2025 08:10   1:35      30     0     35       20,0            2,5  новая игра    \n"
            "  3  17.12.2025 08:26   1:35      30     2     90       20,0            2,5  окно закрыто  x\n"
            "Пропущено повреждённых строк: 1.\n");

    // With --json the note on skipped lines moves to the error stream, so that the output stays
    // one JSON document.
    ASSERT_EQ(Run({"--history", "--json", HistoryFile.string()}), 0) << Err;
    const nlohmann::json games = nlohmann::json::parse(Out);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0], nlohmann::json::parse(R"({"number": 1, "start": "2025-12-17T07:12:00.000Z",
        "durationMs": 95000, "pausedMs": 5000, "figures": 30, "rows": 11, "points": 1234, "figuresPerMinute": 20.0,
        "keyPresses": 75, "keysPerFigure": 2.5, "end": "gameover", "name": "Анна\u001b[2J", "replay": false})"));
    // A game without a name has null here, not an empty string.
    EXPECT_EQ(games[1]["name"], nullptr);
    EXPECT_EQ(games[2]["end"], "close");
    EXPECT_EQ(Err, "Пропущено повреждённых строк: 1.\n");
}

TEST_F(HistoryCommandsTest, WithoutAHistoryThereAreNoGamesAndAnUnreadableOneFails)
{
    // A history that does not exist yet is no failure: status 0, with a note on the error stream.
    for (const char* option : {"--history", "--stats"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(Run({option}), 0);
        EXPECT_NE(Err.find("ещё нет"), std::string::npos) << Err;
    }
    // Out comes from the last turn of the loop, --stats, which still prints its report for no
    // games.
    EXPECT_NE(Out.find("Партий: 0\n"), std::string::npos) << Out;
    // A directory under the history's name exists but cannot be read as a file, so this time the
    // status is 1.
    std::filesystem::create_directory(HistoryFile);
    EXPECT_EQ(Run({"--history"}), 1);
    EXPECT_NE(Err.find("это не обычный файл"), std::string::npos) << Err;
}

TEST_F(HistoryCommandsTest, StatsGiveBestsMeansAndTempo)
{
    std::vector<TGameRecord> games;
    // Games an hour apart with 0 to 11 rows and 100 points for each row.
    for (int i = 0; i < 12; ++i)
        games.push_back(Summary(1'765'000'000'000 + i * 3'600'000LL, i, 100 * i, TGameEnd::GameOver, "a"));
    WriteHistory(games);
    ASSERT_EQ(Run({"--stats"}), 0) << Err;
    // Twelve games of 90 s played and 5 s paused give 18 minutes and 1 minute. The last ten have 2
    // to 11 rows, 6.5 on average, against 5.5 for all twelve. Every game has 30 figures, so the
    // earliest is named as the best.
    EXPECT_EQ(Out,
        "История партий " + HistoryFile.string() +
            " (время — UTC)\n"
            "Партий: 12\n"
            "Время в игре: 18 мин 0 с\n"
            "Паузы: 1 мин 0 с\n"
            "\n"
            "Лучшее\n"
            "  ряды: 11 (партия 12)\n"
            "  баллы: 1\u00A0100 (партия 12)\n"
            "  фигуры: 30 (партия 1)\n"
            "\n"
            "В среднем за партию: ряды / баллы\n"
            "  последние 10: 6,5 / 650,0\n"
            "  все 12: 5,5 / 550,0\n"
            "\n"
            "Фигур в минуту (без пауз)\n"
            "  тогда, первые 10: 20,0\n"
            "  сейчас, последние 10: 20,0\n");
}

TEST_F(HistoryCommandsTest, ChartIsWrittenWholeOrNotAtAll)
{
    WriteHistory({Summary(1'765'000'000'000, 3, 50, TGameEnd::GameOver, "<b>&")});
    const auto chart = PathOf("chart.svg");
    ASSERT_EQ(Run({"--chart", chart.string()}), 0) << Err;
    EXPECT_EQ(Out, "Диаграмма записана в " + chart.string() + ": партий 1.\n");
    std::ifstream written(chart);
    const std::string svg((std::istreambuf_iterator<char>(written)), {});
    EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 80);
    // The closing tag shows that the end of the chart reached the disk too.
    EXPECT_TRUE(svg.ends_with("</svg>\n"));

    // Under a name that stands for a file, not a folder, nothing can be written.
    const auto impossible = chart / "chart.svg";
    EXPECT_EQ(Run({"--chart", impossible.string()}), 1);
    EXPECT_NE(Err.find("Диаграмма не записана в " + impossible.string() + ": "), std::string::npos) << Err;
    EXPECT_EQ(Out, "");
}

TEST_F(HistoryCommandsTest, VerifyNamesEachEntrysVerdictAndFailsOnAMismatch)
{
    const TGameRecord good = Played(1, "Vasya");
    TGameRecord forged = Played(2, "Petya");
    // Another seed deals other figures, so the recorded moves no longer lead to the recorded rows
    // and points.
    forged.Seed ^= 1;
    // Each of the three games enters both tables, which makes six entries and two of each verdict.
    // «Nobody» has no game in the history.
    const TGameTables tables =
        RecordGames({{good.Rows, good.Points, "Vasya"}, {forged.Rows, forged.Points, "Petya"}, {1, 2, "Nobody"}});
    WritePlain(GameFile, GamePlain(tables));
    WriteHistory({good, forged});
    // The mismatch alone makes the status 1: the last check of this test group shows that entries
    // without a record leave it 0.
    EXPECT_EQ(Run({"--verify"}), 1) << Err;
    for (const std::string line : {"по рядам  ", "подтверждён  Vasya\n", "не сходится  Petya\n",
             "нет записи   Nobody\n", "Подтверждено: 2, нет записи: 2, не сходится: 2.\n"})
        EXPECT_NE(Out.find(line), std::string::npos) << line << '\n' << Out;

    // With the forged game gone from both files, its two entries no longer count and the status
    // returns to 0.
    WriteHistory({good});
    WritePlain(GameFile, GamePlain(RecordGames({{good.Rows, good.Points, "Vasya"}})));
    EXPECT_EQ(Run({"--verify", GameFile.string()}), 0) << Err;
    EXPECT_NE(Out.find("Подтверждено: 2, нет записи: 0, не сходится: 0.\n"), std::string::npos) << Out;
}

// A game whose program went without ending it joins the history before the tools read it, and shows its end in
// the player's language and in the history's own word; a file that holds no such game is put aside, said on the
// error stream. Its rows and points in a table are no mismatch: it never reached the name window.
TEST_F(HistoryCommandsTest, AGameInProgressWhoseProgramIsGoneJoinsTheHistoryFirst)
{
    const TGameRecord earlier = Summary(1'764'000'000'000, 2, 90, TGameEnd::Closed, "x");
    WriteHistory({earlier});
    TGameRecord played = Played(4, "");
    // Half of the replay stands for a game cut off in the middle, before its figures ran out.
    played.Replay->resize(played.Replay->size() / 2);
    const std::filesystem::path damaged = PathOf(std::string(GameInProgressPrefix) + "test02");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the tool runs.
    std::ofstream(PathOf(std::string(GameInProgressPrefix) + "test01"), std::ios::binary)
        << GameInProgressHeader(played.Seed, played.StartUtcMs) << EncodeReplay(*played.Replay);
    std::ofstream(damaged, std::ios::binary) << "junk\n";

    ASSERT_EQ(Run({"--history"}), 0) << Err;
    // The whole error stream is compared: the good file joins the history without a word, and the
    // damaged one is named with its new name.
    EXPECT_EQ(Err,
        "Файл " + damaged.string() + " — не запись идущей партии или повреждён; он отложен как " + damaged.string() +
            ".bad.\n");
    EXPECT_NE(Out.find("окно закрыто  x\n"), std::string::npos) << Out;
    EXPECT_NE(Out.find("прервана      \n"), std::string::npos) << Out;
    // Read back from disk, to show that the game was added to the file and not just to the printed
    // list.
    const std::vector<TGameRecord> games = ReadHistoryFile(HistoryFile).History.Games;
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].End, TGameEnd::Interrupted);
    EXPECT_EQ(games[1].Replay, played.Replay);

    // A second run has nothing left to take in or put aside, so its error stream is empty.
    ASSERT_EQ(Run({"--history", "--json"}), 0) << Err;
    EXPECT_EQ(nlohmann::json::parse(Out)[1]["end"], "interrupted");
    EXPECT_EQ(Err, "");
    // The language is chosen for the whole process from a lookup that stands in for the
    // environment. It is set back before the status is asserted, because a failed ASSERT leaves
    // the test at once and would pass English on to the tests after it.
    ChooseToolLanguage(
        [](const char* name) -> const char* { return std::string_view(name) == "LANGUAGE" ? "en" : nullptr; });
    const int status = Run({"--history"});
    ChooseToolLanguage([](const char*) -> const char* { return nullptr; });
    ASSERT_EQ(status, 0) << Err;
    EXPECT_NE(Out.find("interrupted"), std::string::npos) << Out;

    const TGameRecord interrupted = games[1];
    // The entry matches the interrupted game in rows, points and empty name, yet counts as having
    // no record, once in each table.
    WritePlain(GameFile, GamePlain(RecordGames({{interrupted.Rows, interrupted.Points, ""}})));
    EXPECT_EQ(Run({"--verify"}), 0) << Out << Err;
    EXPECT_NE(Out.find("Подтверждено: 0, нет записи: 2, не сходится: 0.\n"), std::string::npos) << Out;
}

} // namespace
