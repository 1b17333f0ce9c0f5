/*
 * Damages the text of a sound results file in known ways and checks what --recover saves from it,
 * what it reports and which files it touches. GameLines splits the sound text, a test edits the
 * lines, and Join or Cut makes text of them again. That text goes to RecoverResultsText directly,
 * or scrambled to disk and through Run, after which LoadTables reads the result as the game would.
 * Expected tables come from RecordGames, so recovered results must rank just as newly played games
 * do.
 */
#include "ResultsToolFixture.h"

#include "platform/Cp1251.h"
#include "platform/Text.h"
#include "tools/results/Recovery.h"

#include <functional>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// The three rank differently in the two tables: Anya, Vova, Borya by rows and Borya, Anya, Vova by
// points. A mix-up of the tables would therefore show.
const TRecFileResult Anya{10, 100, Utf8ToCp1251("Аня")};
const TRecFileResult Borya{5, 900, Utf8ToCp1251("Боря")};
const TRecFileResult Vova{7, 50, Utf8ToCp1251("Вова")};

// Three games, so the file reads, line by line:
// 1 key | 2-4 Anya | 5-7 Vova | 8-10 Borya | 11 marker | 12-14 Borya | 15-17 Anya | 18-20 Vova
const TGameTables Games = RecordGames({Anya, Borya, Vova});

std::vector<std::string> GameLines()
{
    std::vector<std::string> lines;
    const std::string plain = GamePlain(Games);
    std::size_t start = 0;
    for (std::size_t end; (end = plain.find('\r', start)) != std::string::npos; start = end + 1)
        lines.push_back(plain.substr(start, end - start));
    return lines;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string plain;
    for (const std::string& line : lines)
        plain += line + '\r';
    return plain;
}

using TLines = std::vector<std::string>;

// The text without its last CR, as a file cut inside its last line ends.
std::string Cut(const TLines& lines)
{
    std::string plain = Join(lines);
    plain.pop_back();
    return plain;
}

struct TDamage {
    const char* Name;
    std::function<std::string(TLines)> Apply;
    std::size_t ByRows;
    std::size_t ByBalls;
    std::vector<std::tuple<TSkipKind, std::int32_t, std::int32_t>> Skipped;
};

// Every result stands in both tables, so each kind of damage that the reader knows costs no result here: what
// one table lost, the other still holds.
TEST_F(TResultsToolTest, RecoverReadsEveryWholeRecordAroundEachKindOfDamage)
{
    using enum TSkipKind;
    // clang-format off
    const TDamage damages[] = {
        {"a flipped bit in a number", [](TLines l) { l[5][0] ^= 0x40; return Join(l); }, 2, 3,
         {{NotBalls, 5, 6}, {NotRows, 6, 6}, {NotRows, 7, 7}}},
        {"a file cut in a number", [](TLines l) { l.resize(16); l[15].pop_back(); return Cut(l); }, 3, 1,
         {{NoName, 15, 17}, {NoBalls, 16, 17}}},
        {"a file cut in a name", [](TLines l) { l[19].pop_back(); return Cut(l); }, 3, 2, {{CutName, 18, 20}}},
        {"a lost marker", [](TLines l) { l.erase(l.begin() + 10); return Join(l); }, 6, 0, {}},
        {"an extra line", [](TLines l) { l.insert(l.begin() + 4, "мусор"); return Join(l); }, 3, 3, {{NotRows, 5, 5}}},
        {"a NUL byte in a name", [](TLines l) { l[3][1] = '\0'; return Join(l); }, 2, 3,
         {{Nul, 2, 4}, {Nul, 3, 4}, {Nul, 4, 4}}},
        {"a damaged key line", [](TLines l) { l[0][0] = 'b'; return Join(l); }, 3, 3, {{BadKey, 1, 1}}},
        {"a lost key line", [](TLines l) { l.erase(l.begin()); return Join(l); }, 3, 3, {{BadKey, 1, 1}}},
        {"an empty record", [](TLines l) { l.insert(l.begin() + 4, {"0", "-3", "x"}); return Join(l); }, 3, 3,
         {{EmptyRecord, 5, 7}}},
        {"a second marker", [](TLines l) { l.insert(l.begin() + 14, l[10]); return Join(l); }, 3, 3,
         {{SecondMarker, 15, 15}}},
    };
    // clang-format on
    for (const TDamage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        const std::string plain = damage.Apply(GameLines());
        const TRecoveredText recovered = RecoverResultsText(plain);
        EXPECT_EQ(recovered.ByRows.size(), damage.ByRows);
        EXPECT_EQ(recovered.ByBalls.size(), damage.ByBalls);
        std::vector<std::tuple<TSkipKind, std::int32_t, std::int32_t>> skipped;
        for (const TSkip& skip : recovered.Skipped)
            skipped.emplace_back(skip.Kind, skip.Line, skip.FailedLine);
        EXPECT_EQ(skipped, damage.Skipped);

        // Otherwise the results of the previous case would be merged in and hide a record that
        // this one lost.
        std::filesystem::remove(GameFile);
        WritePlain(PathOf("results.bxr.bad"), plain);
        ASSERT_EQ(Run({"--recover", PathOf("results.bxr.bad").string()}), 0) << Err;
        const TGameTables tables = LoadTables(GameFile);
        EXPECT_EQ(Entries(tables.ByRows), Entries(Games.ByRows));
        EXPECT_EQ(Entries(tables.ByBalls), Entries(Games.ByBalls));
    }
}

// The reader turns lines that are plainly no number away before the game's conversion; it must agree with it.
TEST(RecoveryTest, ReadsNumbersExactlyAsTheGameDoes)
{
    // The list does not say which lines are numbers: StrToInt decides that during the test.
    // 2147483647 and 2147483648 stand on either side of the 32-bit limit.
    const std::string lines[] = {"7", "  +12", "-0x1F", "$7fffffff", "x80000000", "-2147483648", "0000000000042",
        "2147483647", "2147483648", "99999999999", "0x100000000", "", " ", "1 ", "ab", "0x", "+", "1e3"};
    for (const std::string& line : lines) {
        // The line takes the place of the rows in a record that is otherwise sound, so one record
        // or none tells whether it was read as a number. Points of 1 keep a record with zero or
        // negative rows from being skipped as empty.
        const TRecoveredText recovered = RecoverResultsText(PlainFile({line, "1", "n"}));
        std::optional<std::int32_t> expected;
        try {
            expected = StrToInt(line);
        } catch (const EConvertError&) {
        }
        // An ASSERT, because the index below needs a record to be there.
        ASSERT_EQ(recovered.ByRows.size(), expected ? 1u : 0u) << "«" << line << "»";
        if (expected) {
            EXPECT_EQ(recovered.ByRows[0].Rows, *expected) << "«" << line << "»";
        }
    }
}

TEST_F(TResultsToolTest, RecoverReportsWhatItKeptAndSkipped)
{
    TLines lines = GameLines();
    lines[5] = std::string("5\x1B", 2);
    WritePlain(PathOf("bad"), Join(lines));
    ASSERT_EQ(Run({"--recover", PathOf("bad").string(), PathOf("out").string()}), 0) << Err;
    EXPECT_EQ(Out,
        "Из " + PathOf("bad").string() +
            " прочитано записей: из таблицы по рядам 2, из таблицы по баллам 3.\n"
            "Пропущено:\n"
            "  строка 5 пропущена: запись не читается, в строке 6 ожидается число баллов, стоит «5␛»\n"
            "  строка 6 пропущена: ожидается число убранных рядов, стоит «5␛»\n"
            "  строка 7 пропущена: ожидается число убранных рядов, стоит «Вова»\n"
            "Повторов не добавлено: 2 (те же ряды, баллы и имя уже есть в таблицах: игра заносит каждый "
            "результат в обе).\n"
            "Новых результатов: 3, в таблицы вошли: 3.\n"
            "Записано в " +
            PathOf("out").string() + "; записей по рядам: 3, по баллам: 3.\n");
}

// The recovered results join those the file holds, ranked as new games, and the file before is kept.
TEST_F(TResultsToolTest, RecoverMergesIntoTheFileAndKeepsTheOldOne)
{
    const TRecFileResult zoya{20, 2000, Utf8ToCp1251("Зоя")};
    WritePlain(GameFile, GamePlain(RecordGames({zoya, Anya})));
    const std::string before = ReadBytes(GameFile);
    WritePlain(PathOf("results.bxr.bad"), GamePlain(Games));

    ASSERT_EQ(Run({"--recover", PathOf("results.bxr.bad").string()}), 0) << Err;
    // Anya is there already, so of the damaged file's first table Vova and Borya come in, in this order.
    const TGameTables expected = RecordGames({zoya, Anya, Vova, Borya});
    const TGameTables tables = LoadTables(GameFile);
    EXPECT_EQ(Entries(tables.ByRows), Entries(expected.ByRows));
    EXPECT_EQ(Entries(tables.ByBalls), Entries(expected.ByBalls));
    EXPECT_EQ(ReadBytes(PathOf("results.bxr.bak")), before);
    // Six records were read. Anya's two are in the file already, and Vova and Borya each come a
    // second time from the table by points, which makes four repeats.
    EXPECT_NE(Out.find("Повторов не добавлено: 4"), std::string::npos) << Out;

    // A second run finds nothing new and leaves both files alone.
    const std::string after = ReadBytes(GameFile);
    ASSERT_EQ(Run({"--recover", PathOf("results.bxr.bad").string()}), 0) << Err;
    EXPECT_NE(Out.find("Все прочитанные результаты уже есть"), std::string::npos) << Out;
    EXPECT_EQ(ReadBytes(GameFile), after);
    // Had the second run written anything, the backup would now hold the merged file and the
    // oldest state would be lost.
    EXPECT_EQ(ReadBytes(PathOf("results.bxr.bak")), before);
}

TEST_F(TResultsToolTest, RecoverRefusesToMergeIntoADamagedFile)
{
    // The points line is no number, so here the game's own file is the damaged one. The advice in
    // Err names it twice, as source and as target.
    WritePlain(GameFile, PlainFile({"1", "x"}));
    const std::string before = ReadBytes(GameFile);
    WritePlain(PathOf("results.bxr.bad"), GamePlain(Games));
    EXPECT_EQ(Run({"--recover", PathOf("results.bxr.bad").string()}), 1);
    EXPECT_NE(Err.find("brusvel-results --recover " + GameFile.string() + " " + GameFile.string()), std::string::npos)
        << Err;
    EXPECT_EQ(ReadBytes(GameFile), before);
    EXPECT_EQ(Directory.Names(), (std::vector<std::string>{"results.bxr", "results.bxr.bad"}));
}

// Recovered in place, the damaged file is the target: it gets what could be read, and is itself kept.
TEST_F(TResultsToolTest, RecoverInPlaceKeepsTheDamagedFile)
{
    TLines lines = GameLines();
    // This spoils Vova's points in the table by rows; Vova's record in the table by points brings
    // the result back.
    lines[5] = "bad";
    WritePlain(GameFile, Join(lines));
    const std::string damaged = ReadBytes(GameFile);
    ASSERT_EQ(Run({"--recover", GameFile.string()}), 0) << Err;
    EXPECT_EQ(Entries(LoadTables(GameFile).ByRows), Entries(Games.ByRows));
    EXPECT_EQ(ReadBytes(PathOf("results.bxr.bak")), damaged);
}

TEST_F(TResultsToolTest, RecoverFailsWhenNothingCanBeRead)
{
    // Written as it is, without scrambling, so the tool has no sound text to find after decoding.
    // A failed recovery must not leave an empty results file behind.
    WriteBytes(PathOf("noise"), std::string(1000, '\x5A'));
    EXPECT_EQ(Run({"--recover", PathOf("noise").string()}), 1);
    EXPECT_NE(Err.find("Ни одной записи не прочитано"), std::string::npos) << Err;
    EXPECT_FALSE(std::filesystem::exists(GameFile));
    EXPECT_EQ(Run({"--recover", PathOf("none").string()}), 1);
    EXPECT_EQ(Err, "Файла " + PathOf("none").string() + " нет.\n");
}

// Records past the twentieth are read too, and the ranking keeps the best of them in each table.
TEST_F(TResultsToolTest, RecoverRanksMoreThanTwentyRecordsOfATable)
{
    // Rows rise from 1 to 25 while points fall from 99 to 75, so the best by rows come last in the
    // file. A reader that stopped after twenty records would put 20 rows in first place instead of
    // 25. There is no marker, so the records are read as one table.
    std::vector<TRecFileResult> results;
    TLines lines{std::string(ResultsKey)};
    for (int i = 1; i <= 25; ++i) {
        results.push_back({i, 100 - i, "p" + std::to_string(i)});
        for (const std::string& line : RecordLines(i, 100 - i, "p" + std::to_string(i)))
            lines.push_back(line);
    }
    WritePlain(PathOf("many"), Join(lines));
    ASSERT_EQ(Run({"--recover", PathOf("many").string()}), 0) << Err;
    // Each table holds 20, yet all 25 results find a place: those with 6 to 25 rows in the table
    // by rows, those with 1 to 20 rows in the table by points.
    EXPECT_NE(Out.find("Новых результатов: 25, в таблицы вошли: 25."), std::string::npos) << Out;
    const TGameTables expected = RecordGames(results);
    const TGameTables tables = LoadTables(GameFile);
    EXPECT_EQ(Entries(tables.ByRows), Entries(expected.ByRows));
    EXPECT_EQ(Entries(tables.ByBalls), Entries(expected.ByBalls));
    EXPECT_EQ(tables.ByRows[1].Rows, 25);
    EXPECT_EQ(tables.ByBalls[1].Balls, 99);
}

} // namespace
