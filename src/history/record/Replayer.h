#pragma once

#include "game/GameEvents.h"
#include "game/Glass.h"
#include "history/record/GameRecord.h"
#include "platform/Random.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brusvel {

// Plays a recorded game again through the rules, event by event, on a glass of the caller's: the window's own, or
// one without surfaces in the tools. Its figures come from a random source of its own, so a game running beside
// it keeps its sequence.
class TReplayer {
public:
    // Seeds its random source with the game's seed and starts the game on the glass, as Start did. The events
    // must outlive the replayer.
    TReplayer(TGlass& glass, const std::vector<TGameEvent>& events, std::uint64_t seed);

    bool AtEnd() const { return FNext == FEvents.size(); }
    const TGameEvent& Next() const { return FEvents[FNext]; }
    std::size_t Played() const { return FNext; }
    // Carries out the next event. False when the rules answer otherwise than the record says; the replay then
    // no longer is the recorded game.
    bool Step();

    const TGameTally& Tally() const { return FTally; }
    // Where its random source stands: the next figures of the game follow from it.
    const TRandomSource& Random() const { return FRandom; }
    // True once any event came out otherwise than recorded.
    bool Diverged() const { return FDiverged; }

private:
    TRandomSource FRandom;
    TGlass& FGlass;
    const std::vector<TGameEvent>& FEvents;
    std::size_t FNext = 0;
    TGameTally FTally;
    bool FDiverged = false;
};

// What a whole replay gave, beside what the record says.
struct TReplayOutcome {
    TGameTally Tally;
    std::int32_t Rows = 0;
    std::int32_t Points = 0;
    // Every event came out as recorded, and the figures, rows, points and key presses are the record's.
    bool Matches = false;
};

// Replays a record with its replay to the end on the glass.
TReplayOutcome ReplayGame(TGlass& glass, const TGameRecord& record);

// When each event is due when the game is shown again: as it was played, or with every pause cut out.
std::vector<std::uint32_t> ShowTimes(const std::vector<TGameEvent>& events, bool withoutPauses);

} // namespace brusvel
