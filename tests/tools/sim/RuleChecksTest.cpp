#include "support/RuleChecks.h"
#include "SimTestGlass.h"
#include "game/GameStep.h"
#include "platform/Random.h"

#include <functional>
#include <gtest/gtest.h>

using namespace brusvel;
using namespace brusvel::sim;

namespace {

// Each case takes one real step, a tick or a move, then breaks the state as a faulty game might; the checks must
// name the broken rule, and find none when nothing was broken.
struct TCase {
    const char* Name;
    bool Tick;
    std::function<void(test::TBareGlass&)> Break;
    std::string Rule;
};

TEST(RuleChecksTest, NamesTheRuleThatAStepBroke)
{
    const auto none = [](test::TBareGlass&) {};
    const std::vector<TCase> cases = {
        {"a clean tick", true, none, ""},
        {"a clean move", false, none, ""},
        {"cell 2", true, [](test::TBareGlass& t) { t.Glass.Grid(1, 1) = 2; }, "клетка стакана не 0 и не 1"},
        {"full row left", true,
            [](test::TBareGlass& t) {
                for (std::int32_t column = 1; column <= GlassColumns; ++column)
                    t.Glass.Grid(column, 1) = 1;
            },
            "в стакане остался полный ряд"},
        {"points from nowhere", true, [](test::TBareGlass& t) { t.Glass.SetBalls(t.Glass.Balls + 1); },
            "баллы не сходятся с посадкой, рядами и таблицей скоростей"},
        {"rows lost", true, [](test::TBareGlass& t) { t.Glass.SetCountRow(t.Glass.CountRow - 1); },
            "счётчик уменьшился"},
        {"wrong interval", true, [](test::TBareGlass& t) { t.Form.Timer1.SetInterval(500); },
            "интервал таймера не по таблице скоростей"},
        {"caption behind", true, [](test::TBareGlass& t) { t.Form.LabelBalls.SetCaption("7"); },
            "подпись счётчика не совпадает с ним"},
        {"silent end", true, [](test::TBareGlass& t) { t.Form.Timer1.SetEnabled(false); },
            "GameOver вызван не ровно один раз за конец игры"},
        {"figure in a square", true,
            [](test::TBareGlass& t) { t.Glass.Grid(t.Glass.Figure->X, t.Glass.Figure->Y) = 1; },
            "падающая фигура вне стакана или на занятой клетке"},
        {"jump of two", false, [](test::TBareGlass& t) { t.Glass.Figure->X -= 1; },
            "ход сделал не сдвиг, не поворот и не шаг вниз"},
        {"move changes the glass", false, [](test::TBareGlass& t) { t.Glass.Grid(10, 1) = 1; }, "ход изменил стакан"},
        {"move scores", false, [](test::TBareGlass& t) { t.Glass.SetBalls(4); }, "ход изменил счётчики"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TBareGlass t;
        RandSeed(3);
        NewGame(t.Glass);
        TRuleChecks checks;
        checks.GameStarted(t.Glass);
        GameStep(t.Glass);
        GameStep(t.Glass);
        ASSERT_EQ(t.Glass.Figure->Y, GlassRows - 1);
        t.Glass.SetCountRow(12);

        checks.Before(t.Glass);
        if (c.Tick) {
            GameStep(t.Glass);
            c.Break(t);
            checks.AfterTick(t.Glass, 0);
        } else {
            ASSERT_TRUE(t.Glass.MoveFigure(-1, 0));
            c.Break(t);
            checks.AfterMove(t.Glass);
        }
        EXPECT_EQ(checks.Broken(), c.Rule);
    }
}

// The checks hold their own table of speeds and points, so a game that scores by a wrong rule is caught even where
// the game's scoring functions themselves would be at fault. A standing four-in-a-row lands at 700 ms and completes
// three rows, which the rules score at 600 ms: 4 + 13 + 26 + 39. Each fault puts its own total on the glass.
TEST(RuleChecksTest, CatchesAGameThatScoresByAWrongRule)
{
    const std::string wrongPoints = "баллы не сходятся с посадкой, рядами и таблицей скоростей";
    const struct {
        const char* Name;
        std::int32_t Points;
        std::string Rule;
    } cases[] = {
        {"the rules", 82, ""},
        {"products in plain double arithmetic: 40 for the third row", 4 + 13 + 26 + 40, wrongPoints},
        {"the landing at the speed its rows reach", 5 + 13 + 26 + 39, wrongPoints},
        {"each row at the speed before it is counted", 4 + 11 + 26 + 39, wrongPoints},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TBareGlass t;
        t.Glass.SetCountRow(20);
        t.Glass.SetBalls(1000);
        t.Form.Timer1.SetEnabled(true);
        t.SetRows({"..########", ".#########", ".#########", ".#########"});
        t.Glass.NextFigure = CreateFigure(0);
        t.Glass.Figure = CreateFigure(0);
        t.Glass.Figure->Rotate();
        t.Glass.Figure->X = 1;
        t.Glass.Figure->Y = 3;

        TRuleChecks checks;
        checks.Before(t.Glass);
        GameStep(t.Glass);
        ASSERT_EQ(t.Glass.CountRow, 23);
        t.Glass.SetBalls(1000 + c.Points);
        checks.AfterTick(t.Glass, 0);
        EXPECT_EQ(checks.Broken(), c.Rule);
    }
}

} // namespace
