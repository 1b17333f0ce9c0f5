/*
 * Runs one simulated game as a loop of ticks and player moves, and derives the seeds that make a
 * run repeatable. Start clears the tallies and seeds the random source before NewGame; Tick then
 * advances the glass and decides the end, and Moves acts only while Tick returns true. Result adds
 * the rows and points, which the glass itself counts.
 */
#include "tools/sim/SimGame.h"

#include "game/GameStep.h"
#include "platform/Random.h"

namespace brusvel::sim {

namespace {

std::uint64_t SplitMix64(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15u;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return x ^ (x >> 31);
}

// A bound that the player never reaches (it needs a few dozen calls per figure), so that no flaw in its aim can
// stall a game.
constexpr std::int64_t MovesWithoutLimit = 10000;

} // namespace

// Hashing the seed before adding keeps runs apart: with a plain sum, seed 1 game 2 and seed 2 game
// 1 would both give 3. A negative game number wraps around.
std::uint64_t GameSeed(std::uint64_t seed, std::int64_t game)
{
    return SplitMix64(SplitMix64(seed) + std::uint64_t(game));
}

TSimGame::TSimGame(TImage& imageGlass, TImage& imageNext) : Glass(imageGlass, imageNext, Form) {}

TGameResult TSimGame::Play(std::uint64_t randomSeed, const TPlayOptions& options)
{
    Start(randomSeed, options);
    while (Tick())
        Moves();
    return Result();
}

void TSimGame::Start(std::uint64_t randomSeed, const TPlayOptions& options)
{
    FOptions = options;
    FResult = {};
    RandSeed(randomSeed);
    NewGame(Glass);
}

bool TSimGame::Tick()
{
    const TStepOutcome step = PlayGameStep(Glass);
    ++FResult.Ticks;
    if (step.FigureCameToRest)
        ++FResult.Figures;
    // The timer is read first, so a game that ends on its last permitted figure counts as
    // GameOver, not FigureLimit.
    const bool running = Form.Timer1.Enabled();
    if (!running || FResult.Figures >= FOptions.MaxFigures) {
        FResult.End = running ? TGameEnd::FigureLimit : TGameEnd::GameOver;
        return false;
    }
    if (step.FigureEntered)
        FPlayer.NewFigure(Glass);
    return true;
}

void TSimGame::Moves()
{
    const std::int64_t movesPerTick = FOptions.MovesPerTick > 0 ? FOptions.MovesPerTick : MovesWithoutLimit;
    for (std::int64_t move = 0; move < movesPerTick && Move(); ++move) {}
}

bool TSimGame::Move()
{
    if (!FigureInGlass(Glass) || !FPlayer.Move(Glass))
        return false;
    ++FResult.Moves;
    return true;
}

TGameResult TSimGame::Result() const
{
    TGameResult result = FResult;
    result.Rows = Glass.CountRow;
    result.Points = Glass.Balls;
    return result;
}

} // namespace brusvel::sim
