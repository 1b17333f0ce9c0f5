#pragma once

#include "history/record/GameRecord.h"

#include <filesystem>
#include <optional>

namespace brusvel {

// The last game of the history, with its name, and whether the player declined to continue it: what ParseHistory
// gives of the same file as the last of its games and LastGameDeclined.
struct TLatestGame {
    std::optional<TGameRecord> Game;
    bool Declined = false;

    bool operator==(const TLatestGame&) const = default;
};

// Reads the history file from its end, line by line, until its last game: Старт asks about that game at once, while
// the history may hold megabytes. A file that cannot be read, or one too large to read, has no last game.
TLatestGame ReadLatestGame(const std::filesystem::path& historyFile);

} // namespace brusvel
