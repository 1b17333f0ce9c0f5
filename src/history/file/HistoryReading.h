#pragma once

#include "history/file/HistoryLine.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace brusvel {

// The history as its lines together say it (see HistoryLine.h): names given to their games, a continued game's later
// line in place of its earlier one, and whether the player declined to continue the last game.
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
