/*
 * Checks what Load makes of a results file, from a table of small hand-written files. Each case is
 * written to a scratch folder, loaded over tables that already hold entries, and compared with the
 * expected tables or with a single malformed report; the stored bytes must stay as they were.
 * Separate tests cover a path with no readable file and the marker text.
 */
#include "ResultsTestSupport.h"
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace brusvel;
using namespace brusvel::test;

namespace {

const std::string Key(ResultsKey);

// Gathers all lines first and calls PlainFile once, so the parts share one file frame.
std::string Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return PlainFile(lines);
}

// Three lines a record: Records(2) gives 1, 100, n0 and then 2, 101, n1. RecordEntries uses the
// same formulas for the expected entries, so the two must change together.
std::vector<std::string> Records(int count, int first = 1)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const auto record = RecordLines(first + i, 100 + i, std::string("n").append(std::to_string(i)));
        lines.insert(lines.end(), record.begin(), record.end());
    }
    return lines;
}

std::vector<TRecFileResult> RecordEntries(int count, int first = 1)
{
    std::vector<TRecFileResult> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({first + i, 100 + i, std::string("n").append(std::to_string(i))});
    return entries;
}

// An empty ByRows list differs from no list: the first means a readable file whose first table is
// empty, the second a malformed file. ByBalls is compared only for readable files, and its default
// suits cases that fill just the first table.
struct TLoadCase {
    const char* Name;
    std::string Plain;
    // Nothing when the file is malformed.
    std::optional<std::vector<TRecFileResult>> ByRows;
    std::vector<TRecFileResult> ByBalls = {};
};

const std::nullopt_t Malformed = std::nullopt;

// The cases come in near pairs that fix the limits: 20 records load and 21 do not; a final name
// may lack its CR, but a number at the end of the file may not stand without its name. Marker text
// ends the first table only where a record would start, so as a name it is kept. Numbers take
// leading blanks, a sign and a hex prefix, so "-0x10" is -16, but no trailing blank. With CR LF
// the LF opens the next line and spoils the number, while inside a name it is kept.
std::vector<TLoadCase> LoadCases()
{
    std::string wrongCase = Key;
    // std::tolower changes only an upper-case letter, so this case relies on Key starting with
    // one.
    wrongCase[0] = char(std::tolower(wrongCase[0]));
    return {
        {"KeyLineOnly", Key + "\r", std::vector<TRecFileResult>{}},
        {"KeyLineWithoutCr", Key, std::vector<TRecFileResult>{}},
        {"ZeroBytes", "", Malformed},
        {"KeyInOtherCase", wrongCase + "\r", Malformed},
        {"KeyWithMore", Key + " \r", Malformed},
        {"KeyShortened", Key.substr(0, 23) + "\r", Malformed},
        {"MarkerOnly", PlainFile({Marker}), std::vector<TRecFileResult>{}},
        {"BothTables", Join({RecordLines(5, 7, "Bob"), {Marker}, RecordLines(1, 900, "Ann")}),
            std::vector<TRecFileResult>{{5, 7, "Bob"}}, {{1, 900, "Ann"}}},
        {"NoMarker", PlainFile(Records(3)), RecordEntries(3)},
        {"TwentyRecordsThenMarker", Join({Records(20), {Marker}, Records(20)}), RecordEntries(20), RecordEntries(20)},
        {"TwentyFirstByRows", PlainFile(Records(21)), Malformed},
        {"TwentyFirstByBalls", Join({{Marker}, Records(21)}), Malformed},
        {"SecondMarker", Join({{Marker}, Records(1), {Marker}}), Malformed},
        {"NameEqualToMarker", Join({RecordLines(1, 2, Marker), {Marker}, RecordLines(3, 4, Marker)}),
            std::vector<TRecFileResult>{{1, 2, Marker}}, {{3, 4, Marker}}},
        {"NulInName", PlainFile({"1", "2", std::string("a\0b", 3)}), Malformed},
        {"NulAfterTheTables", PlainFile({Marker}) + std::string(1, '\0'), Malformed},
        {"RowsNotANumber", PlainFile({"abc", "2", "n"}), Malformed},
        {"PointsNotANumber", PlainFile({"1", "2a", "n"}), Malformed},
        {"RowsEmptyLine", PlainFile({"", "2", "n"}), Malformed},
        {"TrailingBlankAfterNumber", PlainFile({"1 ", "2", "n"}), Malformed},
        {"RowsOutOfRange", PlainFile({"2147483648", "2", "n"}), Malformed},
        {"EndsAfterRows", PlainFile({"5"}), Malformed},
        {"EndsInsideRowsLine", Key + "\r5", Malformed},
        {"EndsAfterPoints", PlainFile({"5", "7"}), Malformed},
        {"EndsInsidePointsLine", Key + "\r5\r7", Malformed},
        {"EmptyLastName", PlainFile({"5", "7", ""}), std::vector<TRecFileResult>{{5, 7, ""}}},
        {"LastNameWithoutCr", Key + "\r5\r7\rBob", std::vector<TRecFileResult>{{5, 7, "Bob"}}},
        {"CrLfLineEnds", Key + "\r\n1\r\n2\r\nBob\r\n", Malformed},
        {"LfInsideName", PlainFile({"1", "2", "a\nb"}), std::vector<TRecFileResult>{{1, 2, "a\nb"}}},
        {"HexSignedAndBlanks", PlainFile({"$1F", "-0x10", "a", "  +7", "X0a", "b", "-2147483648", "2147483647", "c"}),
            std::vector<TRecFileResult>{{31, -16, "a"}, {7, 10, "b"}, {-2147483647 - 1, 2147483647, "c"}}},
        {"EmptyEntriesStayWhereTheyAre", PlainFile({"0", "0", "z", "5", "5", "y"}),
            std::vector<TRecFileResult>{{0, 0, "z"}, {5, 5, "y"}}},
        {"Cp1251Name", PlainFile({"1", "2", "\xC2\xE0\xF1\xFF \xB9\x98"}),
            std::vector<TRecFileResult>{{1, 2, "\xC2\xE0\xF1\xFF \xB9\x98"}}},
    };
}

class LoadTest : public TResultsFixture {
protected:
    // Leftovers that Load must clear whatever the file holds.
    void FillWithLeftovers()
    {
        Results.ByRows = MakeTable({{99, 99, "old"}, {98, 98, "old"}});
        Results.ByBalls = MakeTable({{97, 97, "old"}});
    }
};

class LoadFileTest : public LoadTest, public testing::WithParamInterface<TLoadCase> {};

TEST_P(LoadFileTest, ReadsTheTablesOrReportsTheFileOnce)
{
    const TLoadCase& c = GetParam();
    WriteResultsFile(Directory.Path(), c.Plain);
    // Read back from disk after writing, because the stored bytes are what Load must leave alone,
    // and they need not equal c.Plain.
    const std::string stored = ReadBytes(Results.FilePath());
    // These files are where the fuzzer of the reader starts from (scripts/run-fuzz).
    if (const char* seeds = std::getenv("BRUSVEL_FUZZ_SEEDS"))
        WriteBytes(std::filesystem::path(seeds) / c.Name, stored);
    FillWithLeftovers();

    Results.Load();

    if (!c.ByRows) {
        EXPECT_EQ(Dialogs.MalformedShown, 1);
        EXPECT_TRUE(IsEmpty(Results.ByRows));
        EXPECT_TRUE(IsEmpty(Results.ByBalls));
    } else {
        EXPECT_EQ(Dialogs.MalformedShown, 0);
        // MakeTable turns the short list into a whole table, so the comparison also covers the
        // places after the last record, where a leftover would show.
        EXPECT_EQ(Entries(Results.ByRows), Entries(MakeTable(*c.ByRows)));
        EXPECT_EQ(Entries(Results.ByBalls), Entries(MakeTable(c.ByBalls)));
    }
    EXPECT_EQ(ReadBytes(Results.FilePath()), stored) << "Load must never write";
    // The folder listing also catches a backup or temporary file that Load might leave beside the
    // results.
    EXPECT_EQ(Directory.Names(), std::vector<std::string>{"results.bxr"});
}

// The case name becomes the test name, so googletest requires it to be unique and made of letters,
// digits and underscores. It also names the seed file.
INSTANTIATE_TEST_SUITE_P(Files, LoadFileTest, testing::ValuesIn(LoadCases()),
    [](const testing::TestParamInfo<TLoadCase>& info) { return info.param.Name; });

TEST_F(LoadTest, MissingOrUnopenableFileGivesEmptyTablesSilently)
{
    FillWithLeftovers();
    Results.Load();
    EXPECT_TRUE(IsEmpty(Results.ByRows));
    EXPECT_TRUE(IsEmpty(Results.ByBalls));

    // A folder at the file's path exists but cannot be read as a file, which is a different
    // failure from a missing path.
    std::filesystem::create_directory(Results.FilePath());
    // The first Load has emptied the tables, so without refilling them the next checks would pass
    // even if Load did nothing.
    FillWithLeftovers();
    Results.Load();
    EXPECT_TRUE(IsEmpty(Results.ByRows));
    EXPECT_TRUE(IsEmpty(Results.ByBalls));
    // Covers both loads, since the counter is not reset between them.
    EXPECT_EQ(Dialogs.MalformedShown, 0);
}

TEST_F(LoadTest, MarkerIsTheGameTextInCodePage1251)
{
    EXPECT_EQ(Marker, Utf8ToCp1251("Таблица баллов"));
    EXPECT_EQ(Results.FilePath(), Directory.Path() / "results.bxr");
}

} // namespace
