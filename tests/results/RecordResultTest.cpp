#include "ResultsTestSupport.h"
#include "game/Glass.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace brusvel;
using namespace brusvel::test;

namespace {

const std::string Marker(ResultsMarker);
const std::string Vasya = "\xC2\xE0\xF1\xFF";

// A finished game on a real glass, and a store whose tables hold leftovers that the flow must not use.
class RecordResultTest : public TResultsFixture {
protected:
    RecordResultTest()
    {
        Results.ByRows = MakeTable({{500, 500, "stale"}});
        Results.ByBalls = MakeTable({{500, 500, "stale"}});
        Dialogs.NameToEnter = Vasya;
    }

    void FinishGame(std::int32_t rows, std::int32_t balls)
    {
        Glass.CountRow = rows;
        Glass.Balls = balls;
        Glass.RecordResult(Results);
    }

    std::string StoredOrNothing() const
    {
        return std::filesystem::exists(Results.FilePath()) ? ReadBytes(Results.FilePath()) : "";
    }

    TImage ImageGlass{250, 625};
    TImage ImageNext{80, 80};
    TGameForm Form;
    TGlass Glass{ImageGlass, ImageNext, Form};
};

TEST_F(RecordResultTest, ConfirmedNameIsInsertedSavedAndShown)
{
    WriteResultsFile(Directory.Path(), PlainFile({"9", "100", "a", "2", "5000", "b", Marker, "2", "5000", "b",
                                                  "9", "100", "a"}));

    FinishGame(4, 300);

    EXPECT_EQ(Dialogs.NamesAsked, 1);
    EXPECT_EQ(Dialogs.TablesShown, 1);
    EXPECT_EQ(ReadResultsFile(Directory.Path()),
              PlainFile({"9", "100", "a", "4", "300", Vasya, "2", "5000", "b", Marker, "2", "5000", "b", "4", "300",
                         Vasya, "9", "100", "a"}));
    EXPECT_EQ(Dialogs.ShownByRows[2], (TRecFileResult{4, 300, Vasya}));
    EXPECT_EQ(Dialogs.ShownByBalls[2], (TRecFileResult{4, 300, Vasya}));
}

TEST_F(RecordResultTest, CancelledNameChangesNeitherFileNorWindow)
{
    WriteResultsFile(Directory.Path(), PlainFile({"9", "100", "a", Marker}));
    const std::string before = StoredOrNothing();
    Dialogs.ConfirmName = false;

    FinishGame(40, 3000);

    EXPECT_EQ(Dialogs.NamesAsked, 1);
    EXPECT_EQ(Dialogs.TablesShown, 0);
    EXPECT_EQ(StoredOrNothing(), before);
    EXPECT_EQ(Entries(Results.ByRows), Entries(MakeTable({{9, 100, "a"}})));
}

TEST_F(RecordResultTest, ResultThatRanksNowhereAsksNothing)
{
    FinishGame(0, 0);

    EXPECT_EQ(Dialogs.NamesAsked, 0);
    EXPECT_EQ(Dialogs.TablesShown, 0);
    EXPECT_FALSE(std::filesystem::exists(Results.FilePath()));
}

// Reloading empties the stale tables, so a game with one point enters both at place 1.
TEST_F(RecordResultTest, MissingFileStartsFromEmptyTables)
{
    FinishGame(0, 1);

    EXPECT_EQ(Dialogs.NamesAsked, 1);
    EXPECT_EQ(ReadResultsFile(Directory.Path()), PlainFile({"0", "1", Vasya, Marker, "0", "1", Vasya}));
}

TEST_F(RecordResultTest, MalformedFileIsReportedThenReplacedByThisResultAlone)
{
    WriteResultsFile(Directory.Path(), PlainFile({"9", "x", "a"}));

    FinishGame(3, 30);

    EXPECT_EQ(Dialogs.MalformedShown, 1);
    EXPECT_EQ(ReadResultsFile(Directory.Path()), PlainFile({"3", "30", Vasya, Marker, "3", "30", Vasya}));
}

TEST_F(RecordResultTest, ResultRankingByPointsOnlyLeavesTheRowsTable)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 20; ++i)
        lines.insert(lines.end(), {"50", "1", "r"});
    lines.push_back(Marker);
    WriteResultsFile(Directory.Path(), PlainFile(lines));
    lines.insert(lines.end(), {"1", "2", Vasya});

    FinishGame(1, 2);

    EXPECT_EQ(Dialogs.NamesAsked, 1);
    EXPECT_EQ(ReadResultsFile(Directory.Path()), PlainFile(lines));
}

TEST_F(RecordResultTest, FailedSaveEndsTheFlowBeforeTheWindow)
{
    std::filesystem::create_directories(Results.FilePath() / "in-the-way");

    EXPECT_THROW(FinishGame(3, 30), std::runtime_error);
    EXPECT_EQ(Dialogs.NamesAsked, 1);
    EXPECT_EQ(Dialogs.TablesShown, 0);
}

} // namespace
