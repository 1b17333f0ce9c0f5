/*
 * Feeds whole results files, broken and good, to the tool's --check and compares its exit status
 * and printed text. The helpers build a file's text, WritePlain puts it on disk, and Run returns
 * the status and leaves the output in Out. The last test passes paths that cannot hold results
 * whatever their content.
 */
#include "ResultsToolFixture.h"

#include "platform/Cp1251.h"

#include <fcntl.h>
#include <unistd.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

std::string Lines(const std::vector<std::vector<std::string>>& parts)
{
    std::vector<std::string> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return PlainFile(lines);
}

// One record more than a table may hold. The rows fall from 21 to 1, so the surplus record begins
// with «1», the text the report must quote.
std::string TwentyOneRecords()
{
    std::vector<std::vector<std::string>> records;
    for (int i = 21; i >= 1; --i)
        records.push_back(RecordLines(i, i, "p" + std::to_string(i)));
    return Lines(records);
}

// The report names the line, what the game expected there and what stands there, control bytes made visible.
TEST_F(TResultsToolTest, CheckTellsWhereAndWhyTheGameRejectsAFile)
{
    const std::string marker(ResultsMarker);
    struct TCase {
        std::string Plain;
        std::string Report;
    };
    const TCase cases[] = {
        {"", "Строка 1\n  ожидается: строка-ключ файла результатов\n  стоит:     ничего, файл пуст\n"},
        {"Brusvel:results-table-v2\r",
            "Строка 1\n  ожидается: строка-ключ файла результатов\n  стоит:     «Brusvel:results-table-v2»\n"},
        {Lines({RecordLines(3, 30, Utf8ToCp1251(std::string("Ва\0ся", 9)))}),
            "Строка 4\n  ожидается: строка без байта NUL\n  стоит:     «Ва␀ся»\n"},
        {Lines({RecordLines(3, 30, "a"), {"1x", "5", "b"}}),
            "Строка 5\n  ожидается: число убранных рядов\n  стоит:     «1x»\n"},
        {Lines({{"7", ""}}), "Строка 3\n  ожидается: число баллов\n  стоит:     «»\n"},
        {Lines({RecordLines(3, 30, "a"), {marker, "4"}}),
            "Строка 7\n  ожидается: число баллов\n  стоит:     ничего, файл кончился\n"},
        {Lines({RecordLines(3, 30, "a"), {marker, marker}}),
            "Строка 6\n  ожидается: число убранных рядов\n  стоит:     «Таблица баллов»\n"},
        {std::string(ResultsKey) + "\r\n12\r\n", "Строка 2\n  ожидается: число убранных рядов\n  стоит:     «␊12»\n"},
        {TwentyOneRecords(),
            "Строка 62\n  ожидается: строка «Таблица баллов» или конец файла: в таблице не больше 20 "
            "записей\n  стоит:     «1»\n"},
    };
    for (const TCase& c : cases) {
        WritePlain(GameFile, c.Plain);
        EXPECT_EQ(Run({"--check"}), 1) << c.Report;
        EXPECT_EQ(Out,
            "Файл " + GameFile.string() + " повреждён: игра его не примет.\n" + c.Report +
                "Вернуть записи из него:  brusvel-results --recover " + GameFile.string() + "\n");
    }
}

TEST_F(TResultsToolTest, CheckAcceptsWhatTheGameAccepts)
{
    // Three games but two entries in each table: the one with -1 rows and 0 points enters neither.
    WritePlain(GameFile, GamePlain(RecordGames({{1, 2, "a"}, {3, 1, "b"}, {-1, 0, "never ranked"}})));
    EXPECT_EQ(Run({"--check", GameFile.string()}), 0);
    EXPECT_EQ(Out, "Файл " + GameFile.string() + " в порядке: игра его примет; записей по рядам: 2, по баллам: 2.\n");
}

TEST_F(TResultsToolTest, CheckNamesFilesThatAreNoResultsFilesAtAll)
{
    std::filesystem::create_directory(PathOf("folder"));
    const std::filesystem::path large = PathOf("large.bxr");
    const int handle = ::open(large.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(handle, 0);
    // Sets the length, one byte over the limit, without writing 16 MiB of data.
    ASSERT_EQ(::ftruncate(handle, off_t(TFileResults::MaxFileSize + 1)), 0);
    ::close(handle);
    const std::pair<std::string, std::string> cases[] = {
        {"none.bxr", "Файла " + PathOf("none.bxr").string() + " нет. Игра начнёт с пустых таблиц.\n"},
        {"folder", PathOf("folder").string() + ": это не обычный файл,"},
        {"large.bxr", "Файл " + large.string() + " больше 16 МиБ: это не файл результатов"},
    };
    for (const auto& [name, report] : cases) {
        EXPECT_EQ(Run({"--check", PathOf(name).string()}), 1) << name;
        EXPECT_TRUE(Out.starts_with(report)) << Out;
    }
}

} // namespace
