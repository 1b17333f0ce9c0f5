#include "game/Scoring.h"
#include "game/TestGlass.h"

#include <gtest/gtest.h>
#include <limits>

using namespace brusvel;
using namespace brusvel::test;

namespace {

constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();

// A standing four-in-a-row rests in column 1 over rows 1 to 4, of which the lowest `fullRows` lack only that
// column; the next tick lands it.
void LandStandingRow(TTestGlass& t, int fullRows)
{
    std::vector<std::string_view> rows;
    for (int row = 4; row >= 1; --row)
        rows.push_back(row <= fullRows ? ".#########" : "..########");
    t.SetRows(rows);
    t.PaintGrid();
    t.Form.Timer1.SetEnabled(true);
    t.Glass.NextFigure = CreateFigure(0);
    t.Place(CreateFigure(0), 1, 3, 1);
    t.BallsShown.clear();
    GameStep(t.Glass);
}

std::vector<std::int32_t> Increments(const std::vector<std::int32_t>& shown)
{
    std::vector<std::int32_t> increments;
    std::int32_t previous = shown.empty() ? 0 : shown.front();
    for (std::size_t i = 1; i < shown.size(); ++i) {
        increments.push_back(shown[i] - previous);
        previous = shown[i];
    }
    return increments;
}

// Points of a landing and of each of four rows removed by it, at every speed, from real landings: the stored
// doubles for 4/3 and 8/3 lie just below, so the third rows at 600 and 300 ms give 39 and 79.
TEST(ScoringTest, PointsOfLandingsAndRowsAtEverySpeed)
{
    struct TCase {
        std::int32_t CountRow;
        std::int32_t Interval;
        std::vector<std::int32_t> Points;
    };
    const TCase cases[] = {
        {0, 800, {4, 10, 20, 30, 40}},
        {11, 700, {4, 11, 22, 34, 45}},
        {21, 600, {5, 13, 26, 39, 53}},
        {31, 500, {6, 16, 32, 48, 64}},
        {41, 400, {8, 20, 40, 60, 80}},
        {51, 300, {10, 26, 53, 79, 106}},
        {61, 200, {16, 40, 80, 120, 160}},
        {71, 100, {32, 80, 160, 240, 320}},
        {81, 80, {40, 100, 200, 300, 400}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Interval << " ms");
        TTestGlass t;
        t.Glass.SetCountRow(c.CountRow);
        ASSERT_EQ(t.Form.Timer1.Interval(), c.Interval);
        EXPECT_EQ(t.Glass.SpeedFactor, 800.0 / c.Interval);
        t.Glass.SetBalls(1000);
        LandStandingRow(t, 4);
        t.BallsShown.insert(t.BallsShown.begin(), 1000);
        EXPECT_EQ(Increments(t.BallsShown), c.Points);
        EXPECT_EQ(t.Glass.CountRow, c.CountRow + 4);
        EXPECT_EQ(t.Form.Timer1.Interval(), c.Interval);
        EXPECT_EQ(t.Rows(4), std::vector<std::string>(4, ".........."));
        EXPECT_TRUE(t.PictureFollowsModel(false));
    }
}

// Each row is counted before it is scored, so a row that raises the speed is worth the new speed already; the
// landing itself is worth the speed before any row.
TEST(ScoringTest, RowsThatChangeTheSpeedScoreAtTheNewSpeed)
{
    struct TCase {
        std::int32_t CountRow;
        int FullRows;
        std::vector<std::int32_t> Points;
        std::int32_t Interval;
        int Restarts;
    };
    const TCase cases[] = {
        {9, 4, {4, 10, 22, 34, 45}, 700, 1},
        {21, 3, {5, 13, 26, 39}, 600, 0},
        {0, 1, {4, 10}, 800, 0},
        {79, 2, {32, 80, 200}, 80, 1},
        {10, 1, {4, 11}, 700, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.FullRows << " rows from " << c.CountRow);
        TTestGlass t;
        t.Glass.SetCountRow(c.CountRow);
        t.Form.Timer1.SetEnabled(true);
        const int restarts = t.Form.Timer1.Restarts();
        const std::int32_t balls = t.Glass.Balls;
        LandStandingRow(t, c.FullRows);
        t.BallsShown.insert(t.BallsShown.begin(), balls);
        EXPECT_EQ(Increments(t.BallsShown), c.Points);
        EXPECT_EQ(t.Form.Timer1.Interval(), c.Interval);
        EXPECT_EQ(t.Form.Timer1.Restarts() - restarts, c.Restarts);
        EXPECT_EQ(t.Glass.CountRow, c.CountRow + c.FullRows);
        EXPECT_EQ(t.Form.LabelCountRow.Caption(), std::to_string(c.CountRow + c.FullRows));
        EXPECT_EQ(t.Form.LabelBalls.Caption(), std::to_string(t.Glass.Balls));
    }
}

TEST(ScoringTest, IntervalFollowsTheRemovedRows)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 800}, {10, 800}, {11, 700}, {20, 700}, {21, 600},
        {30, 600}, {31, 500}, {40, 500}, {41, 400}, {50, 400}, {51, 300}, {60, 300}, {61, 200}, {70, 200}, {71, 100},
        {80, 100}, {81, 80}, {82, 80}, {100000, 80}, {Largest, 80}};
    for (const auto& [countRow, interval] : cases)
        EXPECT_EQ(IntervalForCountRow(countRow), interval) << countRow;
}

// SetCountRow touches the timer and the speed only when the interval changes; only a change on the running
// timer starts its period anew.
TEST(ScoringTest, SetCountRowChangesTimerAndSpeedOnlyOnANewInterval)
{
    struct TStep {
        std::int32_t CountRow;
        std::int32_t Interval;
        bool Changes;
    };
    const TStep steps[] = {{0, 800, false}, {10, 800, false}, {11, 700, true}, {20, 700, false}, {80, 100, true},
        {81, 80, true}, {5000, 80, false}, {0, 800, true}};
    TTestGlass t;
    EXPECT_EQ(t.Form.Timer1.Interval(), 800) << "the glass sets the interval when it is made";
    EXPECT_EQ(t.Glass.SpeedFactor, 1.0);
    t.Form.Timer1.SetEnabled(true);
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.CountRow);
        const int restarts = t.Form.Timer1.Restarts();
        t.Glass.SpeedFactor = 0.5;
        t.Glass.SetCountRow(step.CountRow);
        EXPECT_EQ(t.Glass.CountRow, step.CountRow);
        EXPECT_EQ(t.Form.LabelCountRow.Caption(), std::to_string(step.CountRow));
        EXPECT_EQ(t.Form.Timer1.Interval(), step.Interval);
        EXPECT_EQ(t.Form.Timer1.Restarts() - restarts, step.Changes ? 1 : 0);
        EXPECT_EQ(t.Glass.SpeedFactor, step.Changes ? 800.0 / step.Interval : 0.5);
    }
}

// Rows 2 and 4 full: the kept rows close up over the gaps, the top fills with empty rows, and everything from
// row 2 up is repainted row by row as the grid now says.
TEST(ScoringTest, RemovedRowsWithAGapBetweenThem)
{
    TTestGlass t;
    // Every other row gets a pattern of its own (the bits of its number), so a wrong copy shows.
    const auto pattern = [](std::int32_t row) {
        std::string line;
        for (std::int32_t column = 1; column <= GlassColumns; ++column)
            line += row == 2 || row == 4 || ((row >> (column - 1)) & 1) != 0 ? '#' : '.';
        return line;
    };
    std::vector<std::string> before;
    for (std::int32_t row = GlassRows; row >= 1; --row)
        before.push_back(pattern(row));
    t.SetRows(std::vector<std::string_view>(before.begin(), before.end()));
    t.PaintGrid();
    t.RecordPaints();

    t.Glass.RemoveFullRows();

    std::vector<std::string> after{"..........", ".........."};
    for (std::int32_t row = GlassRows; row >= 5; --row)
        after.push_back(pattern(row));
    after.push_back(pattern(3));
    after.push_back(pattern(1));
    EXPECT_EQ(t.Rows(GlassRows), after);
    EXPECT_EQ(t.BallsShown, (std::vector<std::int32_t>{10, 30}));
    EXPECT_EQ(t.Glass.CountRow, 2);

    std::vector<TPaint> repaint;
    for (std::int32_t row = 2; row <= GlassRows; ++row)
        for (std::int32_t column = 1; column <= GlassColumns; ++column)
            repaint.push_back({{column, row}, t.Glass.Grid(column, row) == 0});
    EXPECT_EQ(t.Paints, repaint);
    EXPECT_TRUE(t.PictureFollowsModel(false));
}

TEST(ScoringTest, NoFullRowRemovesAndPaintsNothing)
{
    TTestGlass t;
    t.SetRows({"#########.", ".#########"});
    t.PaintGrid();
    t.Glass.RemoveFullRows();
    EXPECT_TRUE(t.ImageGlass.Dirty().IsEmpty());
    EXPECT_TRUE(t.BallsShown.empty());
    EXPECT_EQ(t.Rows(2), (std::vector<std::string>{"#########.", ".#########"}));
}

// The counters stop at the largest 32-bit value instead of wrapping to a negative score.
TEST(ScoringTest, CountersSaturate)
{
    TTestGlass t;
    t.Glass.SetCountRow(Largest);
    t.Glass.SetBalls(Largest - 20);
    LandStandingRow(t, 2);
    EXPECT_EQ(t.Glass.CountRow, Largest);
    EXPECT_EQ(t.Glass.Balls, Largest);
    EXPECT_EQ(t.Form.LabelBalls.Caption(), "2147483647");
    EXPECT_EQ(TruncatedProduct(40, 1e300), Largest);
    EXPECT_EQ(TruncatedProduct(40, 0.0), 0);
}

} // namespace
