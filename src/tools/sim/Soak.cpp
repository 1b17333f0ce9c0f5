/*
 * Plays games one after another until enough figures have come to rest, checking the rules around
 * ticks and moves, and stops at the first broken one. RunSoak gives each game fresh hooks, which
 * call Before ahead of a change and AfterTick or AfterMove behind it, and mix random moves into
 * the player's. A broken rule sets Stop, and RunSoak then words the failure with its game and
 * tick.
 */
#include "tools/sim/Soak.h"

#include "game/Scoring.h"
#include "tools/ToolLanguage.h"
#include "tools/sim/RuleChecks.h"

#include <algorithm>
#include <limits>
#include <random>

namespace brusvel::sim {

namespace {

class TSoakHooks final : public TSimHooks {
public:
    TSoakHooks(std::uint64_t seed, bool limitedMoves, std::uint64_t randomMoveOdds)
        : FRandom(seed)
        , FLimitedMoves(limitedMoves)
        , FRandomMoveOdds(randomMoveOdds)
    {
    }

    void Shown(TGlass& glass) override
    {
        // Only the first call runs the check of a new game; later ones do nothing.
        if (!FStarted) {
            FStarted = true;
            FChecks.GameStarted(glass);
            StopIfBroken();
        }
    }

    void BeforeTick(const TGlass& glass) override { FChecks.Before(glass); }

    void AfterTick(const TGlass& glass, int gameOvers) override
    {
        ++Ticks;
        FChecks.AfterTick(glass, gameOvers);
        StopIfBroken();
        // Without a move limit in the options, allows 0 to 5 calls of Move before the next tick;
        // -1 means no budget here and never counts down.
        FBudget = FLimitedMoves ? -1 : std::int32_t(FRandom() % 6);
    }

    bool Move(TGlass& glass, TPlayer& player) override
    {
        if (FBudget == 0)
            return false;
        if (FBudget > 0)
            --FBudget;
        // A random turn returns true even when the glass refuses the move; only a spent budget or
        // the player itself makes Move return false.
        if (FRandom() % FRandomMoveOdds != 0)
            return PlayerMove(glass, player);
        switch (FRandom() % 5) {
        case 0: RandomMove(glass, -1, 0); break;
        case 1: RandomMove(glass, 1, 0); break;
        case 2: RandomMove(glass, 0, 0); break;
        case 3: RandomMove(glass, 0, -1); break;
        default:
            // Repeats until the move is refused or a rule breaks. The whole series costs one unit
            // of the budget, but its steps are counted and checked one by one.
            while (!Stop && RandomMove(glass, 0, -1)) {
            }
        }
        return true;
    }

    std::int64_t Ticks = 0;
    // MoveFigure calls, refused ones included.
    std::int64_t Moves = 0;
    const TRuleChecks& Checks() const { return FChecks; }

private:
    bool PlayerMove(TGlass& glass, TPlayer& player)
    {
        FChecks.Before(glass);
        if (!player.Move(glass))
            return false;
        ++Moves;
        FChecks.AfterMove(glass);
        StopIfBroken();
        return true;
    }

    bool RandomMove(TGlass& glass, std::int32_t dx, std::int32_t dy)
    {
        FChecks.Before(glass);
        const bool moved = glass.MoveFigure(dx, dy);
        ++Moves;
        FChecks.AfterMove(glass);
        StopIfBroken();
        return moved;
    }

    void StopIfBroken() { Stop = Stop || !FChecks.Ok(); }

    std::mt19937_64 FRandom;
    bool FLimitedMoves;
    std::uint64_t FRandomMoveOdds;
    bool FStarted = false;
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
        // Counting starts at 1, so the odds below run 64, 512, 8 and repeat.
        ++result.Games;
        // One move in 8, 64 or 512 is random: many short games that end in every way, and long ones that reach
        // the fastest speed.
        const std::uint64_t randomMoveOdds = 8u << (3 * (result.Games % 3));
        // The negated game number gives the hooks a seed of their own, apart from the game's: -3
        // and 3 for game 3.
        TSoakHooks hooks(GameSeed(seed, -result.Games), options.MovesPerTick > 0, randomMoveOdds);
        TPlayOptions gameOptions = options;
        // Caps a game at what is left: for 25000 figures and a limit of 10000, two full games
        // leave 5000.
        gameOptions.MaxFigures = std::min(options.MaxFigures, figures - result.Figures);
        const TGameResult played = game.Play(GameSeed(seed, result.Games), gameOptions, hooks);
        result.Figures += played.Figures;
        result.TopSpeedGames += IntervalForCountRow(played.Rows) == fastest;
        result.Ticks += hooks.Ticks;
        result.Moves += hooks.Moves;
        if (!hooks.Checks().Ok())
            result.Broken = Say(BRUSVEL_PHRASE("Soak", "%1 (игра %2, такт %3)"),
                                {hooks.Checks().Broken(), std::to_string(result.Games), std::to_string(hooks.Ticks)});
    }
    return result;
}

} // namespace brusvel::sim
