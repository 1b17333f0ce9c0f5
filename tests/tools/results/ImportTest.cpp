/*
 * Takes results tables through the tool's JSON form and back, and holds --import to writing a file
 * or leaving the old one alone. Each test puts its files into the fixture's scratch directory,
 * calls Run, then looks at the exit status, the messages and the bytes on disk. Run replaces Out
 * and Err, so what a later step needs is copied first. Entry and Tables build JSON text by hand,
 * which lets a case hold faulty input.
 */
#include "ResultsToolFixture.h"

#include "platform/Cp1251.h"

using namespace brusvel;
using namespace brusvel::test;

namespace {

// Names that test the edges of the conversion and of the file's lines: Cyrillic, LF, quotes and backslashes,
// a name that reads as the marker, an empty one.
TGameTables VariedGames()
{
    // The lowest points value is written as -2147483647 - 1 because the literal 2147483648 does
    // not fit an int. That game takes no place by points, which is why the import below counts 5
    // entries by rows but 4 by points.
    return RecordGames({{12, 340, Utf8ToCp1251("Вася Пупкин")}, {3, 12000, "a\nb \"q\" \\"},
        {12, 340, std::string(ResultsMarker)}, {0, 5, ""}, {2147483647, -2147483647 - 1, Utf8ToCp1251("Ёж №1 € «»")}});
}

TEST_F(TResultsToolTest, JsonExportAndImportGiveBackTheSameBytes)
{
    WritePlain(GameFile, GamePlain(VariedGames()));
    const std::string original = ReadBytes(GameFile);
    ASSERT_EQ(Run({"--json"}), 0) << Err;
    const std::string json = Out;
    WriteBytes(PathOf("tables.json"), json);

    ASSERT_EQ(Run({"--import", PathOf("tables.json").string(), PathOf("copy.bxr").string()}), 0) << Err;
    EXPECT_EQ(ReadBytes(PathOf("copy.bxr")), original);
    EXPECT_EQ(Out, "Записано в " + PathOf("copy.bxr").string() + "; записей по рядам: 5, по баллам: 4.\n");

    // Over the game's own file, from standard input: the old file is kept beside it.
    WriteBytes(GameFile, "old bytes");
    // No target is named, so the import goes to the game's file; the dash takes the JSON from the
    // second argument of Run.
    ASSERT_EQ(Run({"--import", "-"}, json), 0) << Err;
    EXPECT_EQ(ReadBytes(GameFile), original);
    EXPECT_EQ(ReadBytes(PathOf("results.bxr.bak")), "old bytes");
    EXPECT_NE(Out.find("Прежний файл сохранён как " + PathOf("results.bxr.bak").string()), std::string::npos);
}

std::string Entry(int rows, int points, const std::string& name = "n")
{
    return R"({"rows": )" + std::to_string(rows) + R"(, "points": )" + std::to_string(points) + R"(, "name": ")" +
        name + R"("})";
}

std::string Tables(const std::string& byRows, const std::string& byPoints = "")
{
    return R"({"byRows": [)" + byRows + R"(], "byPoints": [)" + byPoints + "]}";
}

// Each rejection names the table, the entry and the reason, and leaves the file and its neighbours as they were.
TEST_F(TResultsToolTest, ImportRejectsWhatTheGameWouldNotReadBack)
{
    std::string twentyOne;
    // Counted down from 21, so that the order is right and the number of entries is the one fault.
    for (int i = 21; i >= 1; --i)
        twentyOne += (twentyOne.empty() ? "" : ",") + Entry(i, i);
    // An empty reason marks JSON that must be accepted. Entries with equal rows are ranked by
    // points, so (5, 1) before (5, 2) is out of order. (0, 0) and (-1, -7) count as empty, while
    // (1, -2147483647) passes on its rows. In the broken JSON, the second of the two commas is the
    // 14th character of its line.
    const std::pair<std::string, std::string> cases[] = {
        {Tables(twentyOne), "byRows: 21 записей, а в таблице их не больше 20"},
        {Tables(Entry(5, 1) + "," + Entry(5, 2)), "byRows, запись 2: стоит выше записи 1 не по порядку игры"},
        {Tables("", Entry(9, 1) + "," + Entry(1, 2)), "byPoints, запись 2: стоит выше записи 1"},
        {Tables(Entry(5, 1, "Ли 李")), "byRows, запись 1: в имени символ «李» (U+674E), которого нет в кодовой"},
        {Tables(Entry(5, 1, "a\\u0085")), "byRows, запись 1: в имени символ (U+0085), которого нет"},
        {Tables(Entry(5, 1, "a\\rb")), "в имени символ CR (U+000D)"},
        {Tables(Entry(5, 1, "a\\u0000b")), "в имени символ NUL (U+0000)"},
        {Tables(Entry(5, 1) + "," + Entry(0, 0)), "byRows, запись 2: пустая запись"},
        {Tables(Entry(5, 1) + "," + Entry(-1, -7)), "byRows, запись 2: пустая запись"},
        {Tables(Entry(2147483647, 1) + "," + Entry(1, -2147483647)), ""},
        {Tables(R"({"rows": 2147483648, "points": 1, "name": ""})"), "«rows» = 2147483648 не умещается в 32 бита"},
        {Tables(R"({"rows": 1, "points": -2147483649, "name": ""})"), "«points» = -2147483649 не умещается"},
        {Tables(R"({"rows": 1.5, "points": 1, "name": ""})"), "«rows» должно быть целым числом"},
        {Tables(R"({"rows": 1, "points": 1})"), "нет поля «name»"},
        {Tables(R"({"rows": 1, "points": 1, "name": "", "when": 0})"), "лишнее поле «when»"},
        {R"({"byRows": []})", "нет таблицы «byPoints»"},
        {R"([1, 2])", "ожидался объект с таблицами"},
        {"{\"byRows\": [\n  {\"rows\": 1,,}", "это не JSON или JSON с ошибкой (строка 2, знак 14)"},
        {"", "это не JSON"},
    };
    for (const auto& [json, reason] : cases) {
        WriteBytes(GameFile, "old bytes");
        WriteBytes(PathOf("in.json"), json);
        const int status = Run({"--import", PathOf("in.json").string()});
        if (reason.empty()) {
            EXPECT_EQ(status, 0) << json << Err;
            // The accepted import has kept the old file as .bak; left here, it would spoil the
            // directory listing that the next cases expect.
            std::filesystem::remove(PathOf("results.bxr.bak"));
            continue;
        }
        EXPECT_EQ(status, 1) << json;
        EXPECT_NE(Err.find(reason), std::string::npos) << json << "\n" << Err;
        EXPECT_NE(Err.find("Файл " + GameFile.string() + " не изменён"), std::string::npos) << Err;
        EXPECT_EQ(ReadBytes(GameFile), "old bytes");
        EXPECT_EQ(Directory.Names(), (std::vector<std::string>{"in.json", "results.bxr"}));
    }
}

TEST_F(TResultsToolTest, ImportNamesAMissingJsonFile)
{
    EXPECT_EQ(Run({"--import", PathOf("none.json").string()}), 1);
    EXPECT_EQ(Err, "Файла " + PathOf("none.json").string() + " нет.\n");
    EXPECT_FALSE(std::filesystem::exists(GameFile));
}

} // namespace
