#pragma once

#include "history/file/HistoryLine.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace brusvel {

// The history as its lines together say it: a naming line gives its name to the last game before it with its seed and
// start (a later naming line winning); a game's line takes the place of an earlier one of the same seed and start that
// ended by closing or by an interruption (the game was continued), at the later line's place, so that the last game
// line is the last game; a declining line says that the player would not continue its game, until a later line of the
// game. Lines of games that are not there are passed over.
struct THistory {
    // Every whole, readable game, oldest first (a continued game where it was last kept), with the names that naming
    // lines gave it.
    std::vector<TGameRecord> Games;
    // The player declined to continue the last game.
    bool LastGameDeclined = false;
    // Lines that could not be read and were skipped; a last line without its LF (a write cut short, or one
    // in progress) is skipped without counting.
    std::size_t SkippedLines = 0;
};

// The games in a file's bytes. Linear in their size; never fails.
THistory ParseHistory(std::string_view bytes);

} // namespace brusvel
