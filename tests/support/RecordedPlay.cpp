#include "support/RecordedPlay.h"
#include "game/WindowlessGlass.h"

#include "platform/Random.h"
#include "support/PlayRecorder.h"

#include <algorithm>
#include <limits>

namespace brusvel::sim {

namespace {

constexpr std::uint32_t RecordedMoveSpacingMs = 20;

} // namespace

TGameRecord PlayRecorded(std::uint64_t randomSeed, const TPlayOptions& options, std::int64_t startUtcMs)
{
    TWindowlessGlass windowless;
    TGlass& glass = windowless.Glass;
    TGameForm& form = windowless.Form;
    // The player chooses each figure's place; a pilot of our own takes it there, so that every key it presses goes
    // through the recorder.
    TPlayer player;
    TPilot pilot;
    RandSeed(randomSeed);
    test::TPlayRecorder recorder(glass, startUtcMs);
    const std::int64_t movesPerTick =
        options.MovesPerTick > 0 ? options.MovesPerTick : std::numeric_limits<std::int64_t>::max();
    std::uint32_t tickMs = 0;
    for (;;) {
        tickMs += std::uint32_t(form.Timer1.Interval());
        const TStepOutcome step = recorder.Tick(tickMs);
        if (!form.Timer1.Enabled() || recorder.Tally().Figures >= options.MaxFigures)
            break;
        if (step.FigureEntered) {
            player.NewFigure(glass);
            pilot.Aim(player.Target());
        }
        if (!FigureInGlass(glass))
            continue;
        // Every move before the next tick, however many the player makes.
        const auto interval = std::uint32_t(std::max(form.Timer1.Interval(), 2));
        for (std::int64_t move = 1; move <= movesPerTick; ++move) {
            const std::optional<TPilotMove> next = pilot.NextMove(glass);
            if (!next)
                break;
            const auto after = std::uint32_t(std::min<std::int64_t>(move * RecordedMoveSpacingMs, interval - 1));
            pilot.Moved(recorder.Move(next->Dx, next->Dy, tickMs + after));
        }
    }
    return recorder.Finish(tickMs);
}

} // namespace brusvel::sim
