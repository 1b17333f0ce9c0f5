#include "support/Soak.h"

#include "game/GameStep.h"
#include "game/Scoring.h"
#include "support/RuleChecks.h"

#include <algorithm>
#include <limits>
#include <random>

namespace brusvel::sim {

namespace {

// Plays the games of a soak on one TSimGame: the player's moves mixed with random ones, every tick and every
// MoveFigure call checked against the rules.
class TSoakGame {
public:
    TSoakGame(TSimGame& game, std::uint64_t seed, bool limitedMoves, std::uint64_t randomMoveOdds)
        : FGame(game)
        , FRandom(seed)
        , FLimitedMoves(limitedMoves)
        , FRandomMoveOdds(randomMoveOdds)
    {
    }

    // To the game's end, its figure limit or the first broken rule.
    TGameResult Play(std::uint64_t randomSeed, const TPlayOptions& options)
    {
        TGlass& glass = FGame.Glass;
        const std::int64_t movesPerTick =
            options.MovesPerTick > 0 ? options.MovesPerTick : std::numeric_limits<std::int64_t>::max();
        int gameOvers = 0;
        FGame.Form.GameOver = [&gameOvers] { ++gameOvers; };
        FGame.Start(randomSeed, options);
        FChecks.GameStarted(glass);
        while (FChecks.Ok()) {
            FChecks.Before(glass);
            const bool goesOn = FGame.Tick();
            ++Ticks;
            FChecks.AfterTick(glass, gameOvers);
            if (!goesOn)
                break;
            FBudget = FLimitedMoves ? -1 : std::int32_t(FRandom() % 6);
            if (FigureInGlass(glass))
                for (std::int64_t move = 0; move < movesPerTick && FChecks.Ok() && Move(); ++move) {}
        }
        FGame.Form.GameOver = nullptr;
        return FGame.Result();
    }

    std::int64_t Ticks = 0;
    // MoveFigure calls, refused ones included.
    std::int64_t Moves = 0;
    const TRuleChecks& Checks() const { return FChecks; }

private:
    // One move within the tick's budget; false when there is nothing more to do before the next tick.
    bool Move()
    {
        if (FBudget == 0)
            return false;
        if (FBudget > 0)
            --FBudget;
        if (FRandom() % FRandomMoveOdds != 0)
            return PlayerMove();
        switch (FRandom() % 5) {
        case 0: RandomMove(-1, 0); break;
        case 1: RandomMove(1, 0); break;
        case 2: RandomMove(0, 0); break;
        case 3: RandomMove(0, -1); break;
        default:
            while (FChecks.Ok() && RandomMove(0, -1)) {}
        }
        return true;
    }

    bool PlayerMove()
    {
        FChecks.Before(FGame.Glass);
        if (!FGame.Move())
            return false;
        ++Moves;
        FChecks.AfterMove(FGame.Glass);
        return true;
    }

    bool RandomMove(std::int32_t dx, std::int32_t dy)
    {
        FChecks.Before(FGame.Glass);
        const bool moved = FGame.Glass.MoveFigure(dx, dy);
        ++Moves;
        FChecks.AfterMove(FGame.Glass);
        return moved;
    }

    TSimGame& FGame;
    std::mt19937_64 FRandom;
    bool FLimitedMoves;
    std::uint64_t FRandomMoveOdds;
    std::int32_t FBudget = -1;
    TRuleChecks FChecks;
};

} // namespace

TSoakResult RunSoak(std::int64_t figures, std::uint64_t seed, const TPlayOptions& options)
{
    TSoakResult result;
    TImage imageGlass(0, 0);
    TImage imageNext(0, 0);
    TSimGame game(imageGlass, imageNext);
    const std::int32_t fastest = IntervalForCountRow(std::numeric_limits<std::int32_t>::max());
    while (result.Figures < figures && result.Broken.empty()) {
        ++result.Games;
        // One move in 8, 64 or 512 is random: many short games that end in every way, and long ones that reach
        // the fastest speed.
        const std::uint64_t randomMoveOdds = 8u << (3 * (result.Games % 3));
        TSoakGame soak(game, GameSeed(seed, -result.Games), options.MovesPerTick > 0, randomMoveOdds);
        TPlayOptions gameOptions = options;
        gameOptions.MaxFigures = std::min(options.MaxFigures, figures - result.Figures);
        const TGameResult played = soak.Play(GameSeed(seed, result.Games), gameOptions);
        result.Figures += played.Figures;
        result.TopSpeedGames += IntervalForCountRow(played.Rows) == fastest;
        result.Ticks += soak.Ticks;
        result.Moves += soak.Moves;
        if (!soak.Checks().Ok())
            result.Broken = soak.Checks().Broken() + " (игра " + std::to_string(result.Games) + ", такт " +
                std::to_string(soak.Ticks) + ")";
    }
    return result;
}

} // namespace brusvel::sim
