#include "support/RecordedPlay.h"

#include "history/GameEvents.h"
#include "history/GameRecorder.h"

#include <algorithm>

namespace brusvel::sim {

namespace {

constexpr std::uint32_t RecordedMoveSpacingMs = 20;

TGameEventKind KindOf(const TPilotMove& move)
{
    if (move.Dy < 0)
        return TGameEventKind::Down;
    if (move.Dx == 0)
        return TGameEventKind::Turn;
    return move.Dx < 0 ? TGameEventKind::Left : TGameEventKind::Right;
}

class TRecordingHooks final : public TSimHooks {
public:
    explicit TRecordingHooks(std::int64_t startUtcMs)
        : FStartUtcMs(startUtcMs)
    {
    }

    void Start(TGlass& glass) override { Recorder.Start(glass, FStartUtcMs); }

    void Tick(TGlass& glass) override
    {
        Clock += std::uint32_t(glass.Form.Timer1.Interval());
        FMovesSinceTick = 0;
        Recorder.Play(glass, TGameEventKind::Tick, Clock);
    }

    bool Move(TGlass& glass, TPlayer& player) override
    {
        const std::optional<TPilotMove> next = player.NextMove(glass);
        if (!next)
            return false;
        // Every move before the next tick, however many the player makes.
        const auto interval = std::uint32_t(std::max(glass.Form.Timer1.Interval(), 2));
        const std::uint32_t after
            = std::uint32_t(std::min<std::int64_t>(++FMovesSinceTick * RecordedMoveSpacingMs, interval - 1));
        player.Moved(Recorder.Play(glass, KindOf(*next), Clock + after));
        return true;
    }

    TGameRecorder Recorder;
    // The time of the last tick since Start.
    std::uint32_t Clock = 0;

private:
    std::int64_t FStartUtcMs;
    std::int64_t FMovesSinceTick = 0;
};

} // namespace

TGameRecord PlayRecorded(TSimGame& game, std::uint64_t randomSeed, const TPlayOptions& options,
    std::int64_t startUtcMs)
{
    TRecordingHooks hooks(startUtcMs);
    const TGameResult result = game.Play(randomSeed, options, hooks);
    return hooks.Recorder.Finish(game.Glass,
        result.End == TGameEnd::GameOver ? brusvel::TGameEnd::GameOver : brusvel::TGameEnd::Restarted,
        hooks.Clock);
}

} // namespace brusvel::sim
