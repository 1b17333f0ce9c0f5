/*
 * Checks where a finished result ranks in the two tables and how inserting it moves the other
 * entries. The place tests run each case against both tables, with the numbers swapped for the
 * second, so the two orders must mirror each other. The insert tests compare whole tables, so an
 * entry moved or lost by mistake shows up. Places count from 1, and 0 means that the result does
 * not rank.
 */
#include "ResultsTestSupport.h"

#include <gtest/gtest.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// Runs from {99, 999, e1} down to {80, 980, e20}. Both numbers fall together, so the same list is
// in order for either table.
std::vector<TRecFileResult> FullTable()
{
    std::vector<TRecFileResult> entries;
    for (std::int32_t i = 1; i <= 20; ++i)
        entries.push_back({100 - i, 1000 - i, std::string("e").append(std::to_string(i))});
    return entries;
}

struct TPlaceCase {
    const char* Name;
    std::vector<TRecFileResult> Table;
    TRecFileResult Result;
    std::int32_t ByRows;
    // The same table with the two numbers of every entry and of the result swapped must give the same place.
};

TRecFileResult Swapped(const TRecFileResult& entry)
{
    return {entry.Balls, entry.Rows, entry.Name};
}

class PlaceTest : public TResultsFixture, public testing::WithParamInterface<TPlaceCase> {};

TEST_P(PlaceTest, FirstEntryThatIsWorse)
{
    const TPlaceCase& c = GetParam();
    std::vector<TRecFileResult> swapped;
    for (const auto& entry : c.Table)
        swapped.push_back(Swapped(entry));
    Results.ByRows = MakeTable(c.Table);
    Results.ByBalls = MakeTable(swapped);

    EXPECT_EQ(Results.PlaceByRows(c.Result), c.ByRows);
    EXPECT_EQ(Results.PlaceByBalls(Swapped(c.Result)), c.ByRows);
}

// Free places rank like {0, 0}, so a {0, 0} result gets 0 in an empty table but 1 above {-1, -1}.
// A tie goes below: {10, 5} passes two equal entries and stops at {8, 1}, place 3. Against entry
// 20, {80, 980} ties and stays out, while {80, 981} takes place 20.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceTest,
    testing::ValuesIn(std::vector<TPlaceCase>{
        {"EmptyTableTakesAnyResultAtOne", {}, {1, 0, ""}, 1},
        {"NothingEntersNoNegativeTable", {}, {0, 0, ""}, 0},
        {"NothingBeatsNegativeEntries", {{-1, -1, ""}}, {0, 0, ""}, 1},
        {"EqualGoesBelowAllEqual", {{10, 5, "a"}, {10, 5, "b"}, {8, 1, "c"}}, {10, 5, ""}, 3},
        {"MoreOfTheSecondNumberWinsATie", {{10, 5, "a"}, {10, 4, "b"}}, {10, 6, ""}, 1},
        {"LessOfTheSecondNumberGoesBelow", {{10, 5, "a"}, {10, 4, "b"}}, {10, 3, ""}, 3},
        {"FirstNumberOutranksTheSecond", {{10, 5, "a"}, {9, 900, "b"}}, {9, 901, ""}, 2},
        {"PointsWithoutRowsBeatEmptyEntries", {{2, 1, "a"}, {0, 3, "b"}}, {0, 5, ""}, 2},
        {"EqualToEntryTwentyStaysOut", FullTable(), {80, 980, ""}, 0},
        {"BetterThanEntryTwentyOnly", FullTable(), {80, 981, ""}, 20},
        {"BetterThanAll", FullTable(), {99, 1000, ""}, 1},
    }),
    [](const testing::TestParamInfo<TPlaceCase>& info) { return info.param.Name; });

class InsertTest : public TResultsFixture {};

TEST_F(InsertTest, AtPlaceOneOfAFullTableShiftsAllAndDropsTheLast)
{
    const std::vector<TRecFileResult> full = FullTable();
    Results.ByRows = MakeTable(full);
    Results.ByBalls = MakeTable(full);

    // Each result leads only in the number its own table ranks first; ranked by the other number,
    // 0 would keep it out.
    Results.InsertByRows({200, 0, "top"});
    Results.InsertByBalls({0, 5000, "top"});

    std::vector<TRecFileResult> expected = full;
    expected.insert(expected.begin(), TRecFileResult{200, 0, "top"});
    expected.pop_back();
    EXPECT_EQ(Entries(Results.ByRows), expected);
    // Both tables began alike and shift alike, so only the first entry differs.
    expected[0] = {0, 5000, "top"};
    EXPECT_EQ(Entries(Results.ByBalls), expected);
}

TEST_F(InsertTest, AtPlaceTwentyReplacesOnlyTheLast)
{
    std::vector<TRecFileResult> full = FullTable();
    Results.ByRows = MakeTable(full);

    Results.InsertByRows({80, 981, "last"});

    // Index 19 of the vector is place 20 of the table.
    full[19] = {80, 981, "last"};
    EXPECT_EQ(Entries(Results.ByRows), full);
}

TEST_F(InsertTest, EachTableFindsItsOwnPlaceAndAnUnrankedResultChangesNothing)
{
    Results.ByRows = MakeTable({{5, 10, "a"}, {5, 10, "b"}});
    Results.ByBalls = MakeTable(FullTable());
    const TRecFileResult result{5, 10, "new"};

    Results.InsertByRows(result);
    // The lowest second number in the full table is 980, so 10 ranks nowhere there.
    Results.InsertByBalls(result);

    EXPECT_EQ(Entries(Results.ByRows), Entries(MakeTable({{5, 10, "a"}, {5, 10, "b"}, {5, 10, "new"}})));
    EXPECT_EQ(Entries(Results.ByBalls), FullTable());
}

// The result may be an entry of the table itself, which the shift overwrites.
TEST_F(InsertTest, ResultTakenFromTheTableItself)
{
    Results.ByRows = MakeTable({{9, 9, "a"}, {8, 8, "b"}, {3, 3, "c"}});
    // Now better than {8, 8} above it, so this entry ranks at place 2 while it still stands at
    // place 3.
    Results.ByRows[3] = {8, 9, "c"};

    Results.InsertByRows(Results.ByRows[3]);

    // The entry appears twice: inserted at place 2, and its old copy shifted from 3 to 4.
    EXPECT_EQ(Entries(Results.ByRows), Entries(MakeTable({{9, 9, "a"}, {8, 9, "c"}, {8, 8, "b"}, {8, 9, "c"}})));
}

} // namespace
