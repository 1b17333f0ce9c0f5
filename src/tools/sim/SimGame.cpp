#include "tools/sim/SimGame.h"

#include "game/GameStep.h"
#include "history/GameEvents.h"
#include "history/GameRecord.h"
#include "history/GameRecorder.h"
#include "platform/Random.h"

#include <algorithm>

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

constexpr std::uint32_t RecordedMoveSpacingMs = 20;

TGameEventKind KindOf(const TPilotMove& move)
{
    if (move.Dy < 0)
        return TGameEventKind::Down;
    if (move.Dx == 0)
        return TGameEventKind::Turn;
    return move.Dx < 0 ? TGameEventKind::Left : TGameEventKind::Right;
}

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
    FClock = 0;
    if (FRecorder)
        FRecorder->Start(Glass, FStartUtcMs);
    else
        NewGame(Glass);
    hooks.Shown(Glass);
    const std::int64_t movesPerTick = options.MovesPerTick > 0 ? options.MovesPerTick : MovesWithoutLimit;

    while (!hooks.Stop) {
        const bool wasInGlass = FigureInGlass(Glass);
        hooks.BeforeTick(Glass);
        Tick();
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
            for (std::int64_t move = 0;
                 move < movesPerTick && !hooks.Stop && (FRecorder ? RecordedMove(move) : hooks.Move(Glass, FPlayer));
                 ++move)
                ++result.Moves;
        hooks.Shown(Glass);
    }
    result.Rows = Glass.CountRow;
    result.Points = Glass.Balls;
    return result;
}

void TSimGame::Tick()
{
    if (!FRecorder) {
        GameStep(Glass);
        return;
    }
    FClock += std::uint32_t(Form.Timer1.Interval());
    FRecorder->Play(Glass, TGameEventKind::Tick, FClock);
}

bool TSimGame::RecordedMove(std::int64_t move)
{
    const std::optional<TPilotMove> next = FPlayer.NextMove(Glass);
    if (!next)
        return false;
    // Every move before the next tick, however many the player makes.
    const auto interval = std::uint32_t(std::max(Form.Timer1.Interval(), 2));
    const std::uint32_t after = std::uint32_t(std::min<std::int64_t>((move + 1) * RecordedMoveSpacingMs, interval - 1));
    FPlayer.Moved(FRecorder->Play(Glass, KindOf(*next), FClock + after));
    return true;
}

TGameRecord TSimGame::PlayRecorded(std::uint64_t randomSeed, const TPlayOptions& options, std::int64_t startUtcMs)
{
    TGameRecorder recorder;
    FRecorder = &recorder;
    FStartUtcMs = startUtcMs;
    TSimHooks watchNothing;
    const TGameResult result = Play(randomSeed, options, watchNothing);
    FRecorder = nullptr;
    return recorder.Finish(Glass, result.End == TGameEnd::GameOver ? brusvel::TGameEnd::GameOver
                                                                   : brusvel::TGameEnd::Restarted,
                           FClock);
}

} // namespace brusvel::sim
