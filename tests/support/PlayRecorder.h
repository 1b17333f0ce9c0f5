#pragma once

#include "game/GameEvents.h"
#include "game/GameStep.h"
#include "game/Glass.h"
#include "history/record/GameRecord.h"
#include "history/record/GameRecorder.h"

#include <cstdint>
#include <functional>

namespace brusvel::test {

// A game on `glass`, played by a test's player and recorded as the window records it: every tick, key and pause
// through the rules' own recorder, at the times of the test's clock.
class TPlayRecorder {
public:
    // Starts the game as the window does, with a seed drawn from the random source.
    TPlayRecorder(TGlass& glass, std::int64_t startUtcMs);

    // One tick, and what it did to the falling figure.
    TStepOutcome Tick(std::uint32_t timeMs);
    // The key of a move; whether the rules carried it out.
    bool Press(TMove move, std::uint32_t timeMs);
    void Pause(std::uint32_t beginMs, std::uint32_t endMs);

    // The record, ended by the rules when the game timer is off and by a restart while the game runs.
    TGameRecord Finish(std::uint32_t timeMs);

    const TGameTally& Tally() const { return FRecorder.Tally(); }

    // Sees the glass after every event, pauses included.
    std::function<void(const TGlass& glass, const TGameTally& tally)> AfterEvent;

private:
    void Told();

    TGlass& FGlass;
    TGameRecorder FRecorder;
};

} // namespace brusvel::test
