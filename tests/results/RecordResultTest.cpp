#include "ResultsTestSupport.h"
#include "game/Glass.h"
#include "platform/FileLocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

using namespace brusvel;
using namespace brusvel::test;

namespace {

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
    WriteResultsFile(
        Directory.Path(), PlainFile({"9", "100", "a", "2", "5000", "b", Marker, "2", "5000", "b", "9", "100", "a"}));

    FinishGame(4, 300);

    EXPECT_EQ(Dialogs.NamesAsked, 1);
    EXPECT_EQ(Dialogs.TablesShown, 1);
    EXPECT_EQ(ResultsFileText(Directory.Path()),
        PlainFile({"9", "100", "a", "4", "300", Vasya, "2", "5000", "b", Marker, "2", "5000", "b", "4", "300", Vasya,
            "9", "100", "a"}));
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
    EXPECT_EQ(ResultsFileText(Directory.Path()), PlainFile({"0", "1", Vasya, Marker, "0", "1", Vasya}));
}

TEST_F(RecordResultTest, MalformedFileIsReportedThenReplacedByThisResultAlone)
{
    WriteResultsFile(Directory.Path(), PlainFile({"9", "x", "a"}));

    FinishGame(3, 30);

    EXPECT_EQ(Dialogs.MalformedShown, 1) << "the file is read twice in the flow, and reported once";
    EXPECT_EQ(ResultsFileText(Directory.Path()), PlainFile({"3", "30", Vasya, Marker, "3", "30", Vasya}));
    EXPECT_TRUE(std::filesystem::exists(Results.DamagedFilePath()));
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
    EXPECT_EQ(ResultsFileText(Directory.Path()), PlainFile(lines));
}

TEST_F(RecordResultTest, FailedSaveEndsTheFlowBeforeTheWindow)
{
    std::filesystem::create_directories(Results.FilePath() / "in-the-way");

    EXPECT_THROW(FinishGame(3, 30), std::runtime_error);
    EXPECT_EQ(Dialogs.NamesAsked, 1);
    EXPECT_EQ(Dialogs.TablesShown, 0);
}

// A name window that lets something else happen while it stands open, as another copy of the game would.
class TInterleavingDialogs : public TScriptedDialogs {
public:
    std::function<void()> WhileNameIsAsked;

    bool EditName(std::string& nameTarget) override
    {
        if (WhileNameIsAsked)
            std::exchange(WhileNameIsAsked, nullptr)();
        return TScriptedDialogs::EditName(nameTarget);
    }
};

// One copy of the game: its own glass, store and windows, over a folder that it shares.
struct TCopyOfTheGame {
    explicit TCopyOfTheGame(const std::filesystem::path& directory, std::string name) : Results(directory, Dialogs)
    {
        Dialogs.NameToEnter = std::move(name);
    }

    void FinishGame(std::int32_t rows, std::int32_t balls)
    {
        Glass.CountRow = rows;
        Glass.Balls = balls;
        Glass.RecordResult(Results);
    }

    TInterleavingDialogs Dialogs;
    TFileResults Results;
    TImage ImageGlass{250, 625};
    TImage ImageNext{80, 80};
    TGameForm Form;
    TGlass Glass{ImageGlass, ImageNext, Form};
};

// Two copies of the game end games over one results file; the second ends its whole flow while the first one's
// name window stands open. The first reads the file again once the name is confirmed: inserting into the tables
// it had read before the window would lose the second one's result.
TEST(TwoCopiesTest, EachSaveRanksIntoWhatTheFileHoldsThen)
{
    struct TCase {
        const char* What;
        std::vector<std::string> Before;
        TRecFileResult First;
        TRecFileResult Second;
        std::vector<std::string> After;
        bool FirstEntered;
    };
    std::vector<std::string> full;
    for (int i = 0; i < 19; ++i)
        full.insert(full.end(), {"50", "500", "r"});
    const auto fullWith = [&full](const std::vector<std::string>& last) {
        std::vector<std::string> lines = full;
        lines.insert(lines.end(), last.begin(), last.end());
        lines.push_back(Marker);
        lines.insert(lines.end(), full.begin(), full.end());
        lines.insert(lines.end(), last.begin(), last.end());
        return lines;
    };
    std::vector<std::string> nineteen = full;
    nineteen.push_back(Marker);
    nineteen.insert(nineteen.end(), full.begin(), full.end());
    const std::vector<TCase> cases = {
        {"the second does better", {}, {3, 30, "first"}, {5, 50, "second"},
            {"5", "50", "second", "3", "30", "first", Marker, "5", "50", "second", "3", "30", "first"}, true},
        {"the second does worse", {}, {5, 50, "first"}, {3, 30, "second"},
            {"5", "50", "first", "3", "30", "second", Marker, "5", "50", "first", "3", "30", "second"}, true},
        {"the second takes the last place", nineteen, {1, 1, "first"}, {2, 2, "second"}, fullWith({"2", "2", "second"}),
            false},
        {"the second stays below the last place", nineteen, {2, 2, "first"}, {1, 1, "second"},
            fullWith({"2", "2", "first"}), true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TScratchDirectory directory;
        if (!c.Before.empty())
            WriteResultsFile(directory.Path(), PlainFile(c.Before));
        TCopyOfTheGame first(directory.Path(), c.First.Name);
        TCopyOfTheGame second(directory.Path(), c.Second.Name);
        first.Dialogs.WhileNameIsAsked = [&] { second.FinishGame(c.Second.Rows, c.Second.Balls); };

        first.FinishGame(c.First.Rows, c.First.Balls);

        EXPECT_EQ(ResultsFileText(directory.Path()), PlainFile(c.After));
        EXPECT_EQ(first.Dialogs.NamesAsked, 1);
        EXPECT_EQ(second.Dialogs.TablesShown, 1);
        // The tables shown are what the file holds, with or without the first result.
        EXPECT_EQ(first.Dialogs.TablesShown, 1);
        EXPECT_EQ(Entries(first.Dialogs.ShownByRows), Entries(first.Results.ByRows));
        const auto shown = Entries(first.Dialogs.ShownByRows);
        EXPECT_EQ(std::find(shown.begin(), shown.end(), c.First) != shown.end(), c.FirstEntered);
        EXPECT_EQ(first.Dialogs.MalformedShown + second.Dialogs.MalformedShown, 0);
    }
}

// The first copy found the file malformed and said so; the second then saved over it, keeping it as .bad. The
// first ranks into the second's good file without a second message.
TEST(TwoCopiesTest, AMalformedFileIsReportedOnceByEachCopyAndKept)
{
    TScratchDirectory directory;
    WriteResultsFile(directory.Path(), PlainFile({"9", "x", "a"}));
    const std::string damaged = ReadBytes(ResultsFilePath(directory.Path()));
    TCopyOfTheGame first(directory.Path(), "first");
    TCopyOfTheGame second(directory.Path(), "second");
    first.Dialogs.WhileNameIsAsked = [&] { second.FinishGame(5, 50); };

    first.FinishGame(3, 30);

    EXPECT_EQ(first.Dialogs.MalformedShown, 1);
    EXPECT_EQ(second.Dialogs.MalformedShown, 1);
    EXPECT_EQ(ReadBytes(second.Results.DamagedFilePath()), damaged);
    EXPECT_EQ(ResultsFileText(directory.Path()),
        PlainFile({"5", "50", "second", "3", "30", "first", Marker, "5", "50", "second", "3", "30", "first"}));
}

} // namespace
