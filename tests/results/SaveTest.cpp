#include "ResultsTestSupport.h"

#include <gtest/gtest.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

class SaveTest : public TResultsFixture {};

// Each table stops at its first empty entry, even with results after it; an entry with points but no rows is not
// empty; negative numbers keep their sign; every line ends with CR, the last one too.
TEST_F(SaveTest, WritesTheExactLayout)
{
    Results.ByRows = MakeTable({{12, 3400, "\xC2\xE0\xF1\xFF"}, {0, 5, ""}, {0, 0, "gap"}, {9, 9, "lost"}});
    Results.ByBalls = MakeTable({{-3, 7, "neg"}, {-1, -2, "stop"}, {4, 4, "lost"}});

    Results.Save();

    EXPECT_EQ(ResultsFileText(Directory.Path()),
        PlainFile({"12", "3400", "\xC2\xE0\xF1\xFF", "0", "5", "", Marker, "-3", "7", "neg"}));
}

// The rule that the game, its writer, its window and the tools share: the first empty entry ends the table.
TEST(UsedEntriesTest, EndAtTheFirstEmptyEntry)
{
    TResultsTable full;
    for (std::int32_t number = 1; number <= TResultsTable::Size; ++number)
        full[number] = {number, number, "x"};
    const std::pair<TResultsTable, std::int32_t> cases[] = {
        {TResultsTable(), 0},
        {full, TResultsTable::Size},
        {MakeTable({{0, 0, "nobody"}, {9, 9, "after"}}), 0},
        {MakeTable({{3, 0, "rows"}, {0, 7, "points"}, {-1, 0, "stop"}, {9, 9, "after"}}), 2},
        {MakeTable({{-5, 1, "points"}, {1, -5, "rows"}}), 2},
    };
    for (const auto& [table, used] : cases)
        EXPECT_EQ(table.UsedEntries(), used) << testing::PrintToString(Entries(table));
}

TEST_F(SaveTest, EmptyTablesGiveTheKeyAndTheMarker)
{
    Results.Save();
    EXPECT_EQ(ResultsFileText(Directory.Path()), PlainFile({Marker}));
}

TEST_F(SaveTest, LoadGivesBackWhatSaveWrote)
{
    std::vector<TRecFileResult> rows, balls;
    for (std::int32_t i = 0; i < 20; ++i) {
        rows.push_back({1000 - i, i * 7, "Игрок " + std::to_string(i)});
        balls.push_back({i - 3, 2147483647 - i, i % 2 ? "" : "a\nb"});
    }
    rows[5].Name = Marker;
    rows[19] = {-2147483647 - 1, 1, "lowest"};
    Results.ByRows = MakeTable(rows);
    Results.ByBalls = MakeTable(balls);

    Results.Save();
    Results.Clear();
    Results.Load();

    EXPECT_EQ(Dialogs.MalformedShown, 0);
    EXPECT_EQ(Entries(Results.ByRows), rows);
    EXPECT_EQ(Entries(Results.ByBalls), balls);
}

// A CR in a name would start a new line and shift every record after it; a NUL would make the file unreadable.
TEST_F(SaveTest, CrAndNulInANameBecomeBlanks)
{
    Results.ByRows = MakeTable({{2, 2, std::string("a\rb\0c", 5)}, {1, 1, "next"}});
    Results.ByBalls = MakeTable({{2, 2, "\r"}});

    Results.Save();
    Results.Load();

    EXPECT_EQ(Dialogs.MalformedShown, 0);
    EXPECT_EQ(Entries(Results.ByRows), Entries(MakeTable({{2, 2, "a b c"}, {1, 1, "next"}})));
    EXPECT_EQ(Entries(Results.ByBalls), Entries(MakeTable({{2, 2, " "}})));
}

TEST_F(SaveTest, ReplacesAnOlderFileAndKeepsItsPermissions)
{
    WriteResultsFile(Directory.Path(), PlainFile({"1", "1", "old", "2", "2", "older", Marker}));
    std::filesystem::permissions(Results.FilePath(), std::filesystem::perms(0640));
    Results.ByRows = MakeTable({{3, 3, "new"}});

    Results.Save();

    EXPECT_EQ(ResultsFileText(Directory.Path()), PlainFile({"3", "3", "new", Marker}));
    EXPECT_EQ(std::filesystem::status(Results.FilePath()).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(Directory.Names(), std::vector<std::string>{"results.bxr"});
}

} // namespace
