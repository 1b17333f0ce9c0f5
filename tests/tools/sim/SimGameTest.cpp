/*
 * Plays whole simulated games and checks that they can be repeated, end for the right reason and
 * keep the rules. Some tests go through RunSim and read its text or JSON; others drive a TSimGame
 * directly, where Start sets up a game, Tick and Moves take turns until Tick returns false, and
 * Result gives the totals. Play runs those same steps in one call. The figures follow from
 * GameSeed, made of a run's seed and a game's number, and that is what lets two runs be compared
 * exactly. The last test leaves the player out and soaks the rules with random moves.
 */
#include "tools/sim/SimGame.h"
#include "support/RuleChecks.h"
#include "support/Soak.h"
#include "tools/sim/SimCommandLine.h"
#include "tools/sim/SimReport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

using namespace brusvel;
using namespace brusvel::sim;

namespace {

// A bad status is noted together with the error text, but the output is still returned, so the
// calling test goes on.
std::string RunTool(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunSim(args, out, err), 0) << err.str();
    return out.str();
}

TEST(SimGameTest, TheSameSeedPlaysTheSameGamesAndAnotherSeedOthers)
{
    const std::vector<std::string> seed5 = {"--games", "3", "--seed", "5", "--max-figures", "400"};
    const std::string first = RunTool(seed5);
    // The whole output is compared, so it must hold nothing that changes from run to run, such as
    // the time taken.
    EXPECT_EQ(RunTool(seed5), first);
    EXPECT_NE(RunTool({"--games", "3", "--seed", "6", "--max-figures", "400"}), first);
    // Each game of a run has its own figures, not the first game's again.
    const auto json = nlohmann::json::parse(RunTool({"--games", "3", "--seed", "5", "--max-figures", "400", "--json"}));
    ASSERT_EQ(json["games"].size(), 3u);
    EXPECT_NE(json["games"][0]["points"], json["games"][1]["points"]);
    // The text and the JSON tell the same games.
    EXPECT_NE(first.find(std::to_string(json["games"][2]["points"].get<std::int32_t>())), std::string::npos);
}

TEST(SimGameTest, TheFigureLimitEndsAGameAndSaysSo)
{
    TImage imageGlass(0, 0);
    TImage imageNext(0, 0);
    TSimGame game(imageGlass, imageNext);
    TPlayOptions options;
    options.MaxFigures = 120;
    const TGameResult result = game.Play(GameSeed(1, 1), options);
    EXPECT_EQ(result.End, TGameEnd::FigureLimit);
    EXPECT_EQ(result.Figures, 120);
    // 120 figures of four squares are 480 squares, and a row takes ten, so 48 rows is the most
    // that could go; more than 30 leaves room for what still lies in the glass.
    EXPECT_GT(result.Rows, 30) << "a good player removes most of what it places";

    const std::string json = RunTool({"--games", "1", "--max-figures", "120", "--json"});
    EXPECT_EQ(nlohmann::json::parse(json)["games"][0]["end"], "figure_limit");
    EXPECT_NE(RunTool({"--games", "1", "--max-figures", "120"}).find("лимит фигур"), std::string::npos);
}

// A player that never moves piles the figures up under the entry until one cannot enter.
TEST(SimGameTest, AGameOverEndsAGameAndSaysSo)
{
    TImage imageGlass(0, 0);
    TImage imageNext(0, 0);
    TSimGame game(imageGlass, imageNext);
    game.Start(GameSeed(1, 1), TPlayOptions{});
    // Moves is never called, so each figure falls straight down from where it entered.
    while (game.Tick()) {}
    const TGameResult result = game.Result();
    EXPECT_EQ(result.End, TGameEnd::GameOver);
    // The game itself stops its timer when it is over.
    EXPECT_FALSE(game.Form.Timer1.Enabled());
    EXPECT_LT(result.Figures, 20);
    EXPECT_NE(GameLine(result).find("конец игры"), std::string::npos);
}

// One move between ticks, checked against the rules after every tick and move: the games stay legal, the figures
// still mostly reach their places, and the player keeps to its allowance. Play is these same steps.
TEST(SimGameTest, OneMovePerTickPlaysLegalGames)
{
    TImage imageGlass(0, 0);
    TImage imageNext(0, 0);
    TSimGame game(imageGlass, imageNext);
    TPlayOptions options;
    options.MovesPerTick = 1;
    options.MaxFigures = 300;
    for (std::int64_t number = 1; number <= 3; ++number) {
        TRuleChecks checks;
        std::int64_t mostMoves = 0;
        int gameOvers = 0;
        // The callback holds a reference to this round's gameOvers, so it is cleared below before
        // the variable goes away and before Play runs another game on the same form.
        game.Form.GameOver = [&gameOvers] { ++gameOvers; };
        game.Start(GameSeed(2, number), options);
        checks.GameStarted(game.Glass);
        for (;;) {
            // Before takes the state that the next After call compares with, so it is needed ahead
            // of the tick and again ahead of the move.
            checks.Before(game.Glass);
            const bool goesOn = game.Tick();
            // Checked before leaving the loop, so the tick that ends the game is held to the rules
            // as well.
            checks.AfterTick(game.Glass, gameOvers);
            if (!goesOn)
                break;
            const std::int64_t movesBefore = game.Result().Moves;
            checks.Before(game.Glass);
            game.Moves();
            checks.AfterMove(game.Glass);
            mostMoves = std::max(mostMoves, game.Result().Moves - movesBefore);
        }
        game.Form.GameOver = nullptr;
        const TGameResult result = game.Result();
        EXPECT_TRUE(checks.Ok()) << checks.Broken();
        // Exactly 1, not at most 1: the player must keep to its allowance and also use it.
        EXPECT_EQ(mostMoves, 1);
        EXPECT_GT(result.Rows, 0);
        EXPECT_GE(result.Ticks, result.Figures * 10) << "without drops every figure takes many ticks";

        // Plays the same seed again on the same object. Equal totals show that Play takes the
        // steps above and that nothing of the previous game carries over.
        const TGameResult played = game.Play(GameSeed(2, number), options);
        EXPECT_EQ(std::tie(played.Figures, played.Ticks, played.Moves, played.Rows, played.Points, played.End),
            std::tie(result.Figures, result.Ticks, result.Moves, result.Rows, result.Points, result.End));
    }
}

TEST(SimGameTest, ASoakWithRandomMovesKeepsEveryRule)
{
    // With 0 the soak must still make more than 15000 moves for its 3000 figures, so 0 does not
    // mean a player that stands still.
    for (const std::int32_t movesPerTick : {0, 2}) {
        TPlayOptions options;
        options.MovesPerTick = movesPerTick;
        options.MaxFigures = 500;
        const TSoakResult soak = RunSoak(3000, 9, options);
        EXPECT_EQ(soak.Broken, "");
        EXPECT_EQ(soak.Figures, 3000);
        // No game may pass 500 figures, so 3000 figures need at least six games, and more when
        // some end early.
        EXPECT_GE(soak.Games, 6);
        // Makes sure the soak reached the top speed, as otherwise the rules would go unchecked
        // there.
        EXPECT_GT(soak.TopSpeedGames, 0);
        EXPECT_GT(soak.Moves, soak.Figures * 5);
        EXPECT_GT(soak.Ticks, soak.Figures * 3) << "figures also fall by the ticks";
    }
}

} // namespace
