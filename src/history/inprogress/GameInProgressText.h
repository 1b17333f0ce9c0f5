#pragma once

#include "history/record/GameRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brusvel {

// The bytes of a game in progress's file: one line that marks the file and gives the game's seed and start,
//   {"playing":1,"seed":81985529216486895,"start":1765955520123}
// then the game's events as replay text (ReplayText.h), continued a part at a time and never ended by a newline.

// The first line, with its LF.
std::string GameInProgressHeader(std::uint64_t seed, std::int64_t startUtcMs);

struct TGameInProgressText {
    enum class TKind {
        // Empty, or a header without events, or a header cut short: a file that holds no game to keep.
        NoGame,
        Game,
        // Not a file the game wrote, or damaged past what a kill or a power cut leaves.
        Damaged
    };
    TKind Kind = TKind::NoGame;
    std::uint64_t Seed = 0;
    std::int64_t StartUtcMs = 0;
    // Every whole event, when Kind is Game.
    std::vector<TGameEvent> Events;
};

// What a file's bytes hold. A kill may cut the last event short, and a power cut may leave zero bytes where the
// system had not yet put the last writes: both end the game at its last whole event. Never fails.
TGameInProgressText ParseGameInProgress(std::string_view bytes);

} // namespace brusvel
