/*
 * Hands each event to FRecorder, which plays it on the glass, then reports to AfterEvent. The
 * constructor has already started the recording, so the start itself is not reported.
 */
#include "support/PlayRecorder.h"

namespace brusvel::test {

TPlayRecorder::TPlayRecorder(TGlass& glass, std::int64_t startUtcMs) : FGlass(glass)
{
    FRecorder.Start(glass, startUtcMs);
}

TStepOutcome TPlayRecorder::Tick(std::uint32_t timeMs)
{
    // Both values are taken before Play changes them: outside before and inside after means that a
    // figure entered.
    const bool wasInGlass = FigureInGlass(FGlass);
    const std::int32_t figures = Tally().Figures;
    FRecorder.Play(FGlass, TGameEventKind::Tick, timeMs);
    Told();
    // The recorder counts a figure come to rest by the game step's own outcome.
    return {Tally().Figures != figures, !wasInGlass && FigureInGlass(FGlass)};
}

bool TPlayRecorder::Press(TMove move, std::uint32_t timeMs)
{
    const bool accepted = FRecorder.Play(FGlass, EventOf(move), timeMs);
    Told();
    return accepted;
}

void TPlayRecorder::Pause(std::uint32_t beginMs, std::uint32_t endMs)
{
    // One pause gives two reports, at its beginning and its end.
    FRecorder.PauseBegin(beginMs);
    Told();
    FRecorder.PauseEnd(endMs);
    Told();
}

TGameRecord TPlayRecorder::Finish(std::uint32_t timeMs)
{
    return FRecorder.Finish(FGlass, FGlass.Form.Timer1.Enabled() ? TGameEnd::Restarted : TGameEnd::GameOver, timeMs);
}

void TPlayRecorder::Told()
{
    // Calling an empty std::function would throw.
    if (AfterEvent)
        AfterEvent(FGlass, Tally());
}

} // namespace brusvel::test
