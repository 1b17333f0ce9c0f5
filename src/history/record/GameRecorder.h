#pragma once

#include "game/GameEvents.h"
#include "game/Glass.h"
#include "history/record/GameRecord.h"

#include <cstdint>
#include <optional>

namespace brusvel {

// Records one game from Start to its end, in memory, as the window feeds it. The window owns the clock: every
// call carries the time since Start in milliseconds.
class TGameRecorder {
public:
    // Draws a new seed from the random source, seeds the source with it and starts a new game on the glass, so
    // that the seed alone gives the game's figures again.
    void Start(TGlass& glass, std::int64_t startUtcMs);
    // Goes on with a kept game where it stood, one that PlaysOnToItsEnd: its events are played again through the
    // rules on the glass, the program's random source is left where the game left it, and recording goes on after
    // its last event. The game's time goes on from its duration: the time away is not played time, and a pause
    // still open when its program went ends there.
    void Continue(TGlass& glass, TGameRecord game);
    bool Recording() const { return FRecord.has_value(); }
    // Figures and key presses of the game so far.
    const TGameTally& Tally() const { return FTally; }
    // The game so far, while Recording: its seed, its start and its events up to now, which a game in progress on
    // disk takes a few at a time.
    const TGameRecord& Current() const { return *FRecord; }

    // Carries out the event on the glass and records it with its outcome. Returns the outcome. Outside a recorded
    // game the event is carried out alone.
    bool Play(TGlass& glass, TGameEventKind kind, std::uint32_t timeMs);
    // The game timer went off or on again while the game runs. A second begin before an end changes nothing.
    void PauseBegin(std::uint32_t timeMs);
    void PauseEnd(std::uint32_t timeMs);

    // Ends the recording with the glass's counters; an open pause ends with the game. Nothing is recorded after
    // this until the next Start.
    TGameRecord Finish(const TGlass& glass, TGameEnd end, std::uint32_t timeMs);

private:
    void Add(TGameEventKind kind, bool accepted, std::uint32_t timeMs);

    std::optional<TGameRecord> FRecord;
    TGameTally FTally;
    std::optional<std::uint32_t> FPausedSince;
};

} // namespace brusvel
