#pragma once

#include "history/record/GameRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace brusvel {

// The lines of the history file, one JSON object each, oldest game first. A line of version 1:
//   {"v":1,"start":"2026-12-17T07:12:00.123Z","seed":"0123456789abcdef","end":"gameover","figures":72,
//    "rows":11,"points":1234,"duration_ms":95000,"paused_ms":0,"keys":310,"name":"Игрок","replay":"800T120L..."}
// "end" is "gameover", "restart", "close" or "interrupted"; "seed" is 16 hexadecimal digits; "name" (UTF-8) and
// "replay" (see ReplayText.h) are null when there is none.
// A game over is written before the name window opens, so that closing the program there loses no game, and the
// name confirmed in that window follows as a naming line:
//   {"v":1,"named":"0123456789abcdef","start":"2026-12-17T07:12:00.123Z","name":"Игрок"}
// "named" is the seed of the game it names and "start" its start, as its line gives them: a game's number shifts
// when the bound drops old games, these do not. The reader gives the name to the last game before the line with
// that seed and start, a later naming line winning over an earlier one, and drops a naming line whose game is not
// there; a rewrite writes the named games, so naming lines last only until the next one.
// A game that ended by closing the window or by an interruption may be continued later, and is kept again when it
// ends, under the same seed and start: the reader takes such a line in place of the game's earlier one, at the later
// line's place, so that a continued game is one game with one replay and the last game line is the last game.
// When the player declines to continue the last game, a declining line says so, so that the offer does not come back:
//   {"v":1,"declined":"0123456789abcdef","start":"2026-12-17T07:12:00.123Z"}
// It names the game as a naming line does; a later line of the same game, continued since, is not declined. A rewrite
// leaves declining lines out: it follows a new game's line, and only the last game is ever offered.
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
