#include "tools/sim/SimGame.h"

#include "history/GameEvents.h"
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

// A bound that the player never reaches (it needs a few dozen calls per figure); it only keeps a hook that
// always finds something to do from stalling the game.
constexpr std::int64_t MovesWithoutLimit = 10000;

} // namespace

std::uint64_t GameSeed(std::uint64_t seed, std::int64_t game)
{
    return SplitMix64(SplitMix64(seed) + std::uint64_t(game));
}

TSimGame::TSimGame(TImage& imageGlass, TImage& imageNext)
    : Glass(imageGlass, imageNext, Form)
{
    Form.GameOver = [this] { ++FGameOvers; };
}

TGameResult TSimGame::Play(std::uint64_t randomSeed, const TPlayOptions& options, TSimHooks& hooks)
{
    TGameResult result;
    FGameOvers = 0;
    RandSeed(randomSeed);
    hooks.Start(Glass);
    hooks.Shown(Glass);
    const std::int64_t movesPerTick = options.MovesPerTick > 0 ? options.MovesPerTick : MovesWithoutLimit;

    while (!hooks.Stop) {
        const bool wasInGlass = FigureInGlass(Glass);
        hooks.BeforeTick(Glass);
        hooks.Tick(Glass);
        ++result.Ticks;
        const bool running = Form.Timer1.Enabled();
        if (wasInGlass && !FigureInGlass(Glass))
            ++result.Figures;
        hooks.AfterTick(Glass, FGameOvers);

        if (!running || result.Figures >= options.MaxFigures) {
            result.End = running ? TGameEnd::FigureLimit : TGameEnd::GameOver;
            hooks.Shown(Glass);
            break;
        }
        if (!wasInGlass && FigureInGlass(Glass))
            FPlayer.NewFigure(Glass);
        if (FigureInGlass(Glass))
            for (std::int64_t move = 0; move < movesPerTick && !hooks.Stop && hooks.Move(Glass, FPlayer); ++move)
                ++result.Moves;
        hooks.Shown(Glass);
    }
    result.Rows = Glass.CountRow;
    result.Points = Glass.Balls;
    return result;
}

} // namespace brusvel::sim
