#pragma once

#include "history/record/GameRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace brusvel {

// The lines of the history file, one flat JSON object each, oldest game first: a game's line, a naming line that
// gives a kept game the name confirmed after its game over, and a declining line that says the player would not
// continue a game. Naming and declining lines name their game by its seed and start, which never change, where a
// game's number shifts when the bound drops old games. Which line names, replaces or declines which game is the
// reading's business (HistoryReading.h).
inline constexpr int HistoryVersion = 1;

// How a game ended as the line's "end" says it: "gameover", "restart", "close" or "interrupted".
const char* GameEndText(TGameEnd end);

// One game as its line of the file, ending with LF.
std::string HistoryLine(const TGameRecord& record);
// The game of a line (without its LF); none for a line that is damaged, cut short or of a later version.
std::optional<TGameRecord> ParseHistoryLine(std::string_view line);

// The name confirmed for a game, as its naming line gives it.
struct TGameNaming {
    std::uint64_t Seed = 0;
    std::int64_t StartUtcMs = 0;
    // In code page 1251, as the results file holds it.
    std::string Name;

    bool operator==(const TGameNaming&) const = default;
};

// The naming line of a game (see above), ending with LF.
std::string NamingLine(const TGameNaming& naming);
// The naming of a line (without its LF); none for a line that is no naming line of this version.
std::optional<TGameNaming> ParseNamingLine(std::string_view line);

// The declining line of a game (see above), ending with LF.
std::string DecliningLine(TGameKey game);

// A line that says the player declined to continue a game.
struct TGameDeclining {
    TGameKey Game;

    bool operator==(const TGameDeclining&) const = default;
};

// The game that a naming line names, by the key that its game's line gives.
inline TGameKey KeyOf(const TGameNaming& naming)
{
    return {naming.StartUtcMs, naming.Seed};
}
// A line with nothing but blanks, which holds no game.
struct TBlankLine {
    bool operator==(const TBlankLine&) const = default;
};
// A line that is damaged, cut short or of a later version.
struct TUnreadableLine {
    bool operator==(const TUnreadableLine&) const = default;
};
using THistoryEntry = std::variant<TUnreadableLine, TBlankLine, TGameRecord, TGameNaming, TGameDeclining>;

// What one line of the file (without its LF) holds.
THistoryEntry ParseHistoryEntry(std::string_view line);

} // namespace brusvel
