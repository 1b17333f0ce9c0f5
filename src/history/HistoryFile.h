#pragma once

#include "history/GameRecord.h"
#include "platform/WholeFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brusvel {

// The history of every finished game: history.jsonl in the results folder, one JSON object per line, oldest
// first. A line of version 1:
//   {"v":1,"start":"2026-12-17T07:12:00.123Z","seed":"0123456789abcdef","end":"gameover","figures":72,
//    "rows":11,"points":1234,"duration_ms":95000,"paused_ms":0,"keys":310,"name":"Игрок","replay":"800T120L..."}
// "end" is "gameover", "restart" or "close"; "seed" is 16 hexadecimal digits; "name" (UTF-8) and "replay" (see
// ReplayText.h) are null when there is none.
// A game over is written before the name window opens, so that closing the program there loses no game, and the
// name confirmed in that window follows as a naming line:
//   {"v":1,"named":"0123456789abcdef","start":"2026-12-17T07:12:00.123Z","name":"Игрок"}
// "named" is the seed of the game it names and "start" its start, as its line gives them: a game's number shifts
// when the bound drops old games, these do not. The reader gives the name to the last game before the line with
// that seed and start, a later naming line winning over an earlier one, and drops a naming line whose game is not
// there; a rewrite writes the named games, so naming lines last only until the next one.
inline constexpr std::string_view HistoryFileName = "history.jsonl";
inline constexpr int HistoryVersion = 1;

// The file is kept under this size by dropping the replays of old games (their summaries stay).
inline constexpr std::size_t HistoryMaxFileSize = std::size_t(64) << 20;
// Reading stops at twice the bound: a file the game wrote passes the bound only between an append and the rewrite
// that follows it (or that failed), and must still be read then; a larger one is not a history the game wrote.
constexpr std::size_t HistoryReadLimitFor(std::size_t maxFileSize)
{
    return 2 * maxFileSize;
}
inline constexpr std::size_t HistoryReadLimit = HistoryReadLimitFor(HistoryMaxFileSize);
// Replays of at least the last this many games are kept, and those of every game standing in either table.
inline constexpr std::size_t HistoryReplaysKept = 1000;
// The file is rewritten once it holds this many replays more than it keeps, so that not every game pays for it.
inline constexpr std::size_t HistoryReplaysSlack = 100;
// What the bound means in games: a summary without its replay takes about 230 bytes, a name of a few letters
// included. A replay takes about 4 bytes an event ("800T" or "35l"); a game of ten minutes at a middling speed has
// about 1300 ticks and 1000 key presses, some 9 KB, so its line is about 10 KB. The last 1100 replays of such games
// take about 11 MB, and the rest of the 64 MiB holds about 240 000 summaries: a game an hour, day and night, for
// nearly thirty years. Only when the summaries alone would pass the bound do the oldest games go.

// The bound that AppendToHistory keeps; tests give small ones.
struct THistoryLimits {
    std::size_t MaxFileSize = HistoryMaxFileSize;
    std::size_t ReplaysKept = HistoryReplaysKept;
    std::size_t ReplaysSlack = HistoryReplaysSlack;

    std::size_t ReadLimit() const { return HistoryReadLimitFor(MaxFileSize); }
};

std::filesystem::path HistoryFilePath(const std::filesystem::path& resultsDirectory);
// The history beside the results file of this running program, the game or a tool.
std::filesystem::path ProgramHistoryFilePath();

// How a game ended as the line's "end" says it: "gameover", "restart" or "close".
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

struct THistory {
    // Every whole, readable game, oldest first, with the names that naming lines gave it.
    std::vector<TGameRecord> Games;
    // Lines that could not be read and were skipped; a last line without its LF (a write cut short, or one
    // in progress) is skipped without counting.
    std::size_t SkippedLines = 0;
};

// The games in a file's bytes. Linear in their size; never fails.
THistory ParseHistory(std::string_view bytes);

struct THistoryFile {
    // Missing, NotRegular, Unreadable and TooLarge give no games.
    TFileState State = TFileState::Missing;
    THistory History;
    // The system's error number, when Unreadable.
    int Error = 0;
};

// Reads the history file. A read error after the file has been opened throws std::runtime_error with a message
// for the player.
THistoryFile ReadHistoryFile(const std::filesystem::path& path);

// Adds one finished game at the end of the file, crash-safe: a kill at any moment loses no game already kept, and
// a line cut short is skipped when read without hiding the lines after it. When the file would grow past its
// bound, or holds more replays than it keeps, it is rewritten atomically without the replays of old games that
// stand in neither table of the results file in the same folder; a file with damaged lines is first kept as
// history.jsonl.bad. Copies of the game that end games at the same time take turns, each waiting for as long as
// the other's turn lasts, so that none writes into a file that the other is replacing. Throws std::runtime_error
// with a message for the player, in Russian, that names the file and the reason.
void AppendToHistory(const std::filesystem::path& path, const TGameRecord& record);
void AppendToHistory(const std::filesystem::path& path, const TGameRecord& record, const THistoryLimits& limits);

// Adds the naming line of a finished game at the end of the file, as crash-safe as a game is added and taking
// turns with other copies of the game as they do. The bound is left to the next game's append: the line is small,
// and beside a file too large to read it goes aside with its game when that file does. Throws std::runtime_error
// with a message for the player, in Russian, that names the file and the reason.
void AppendNameToHistory(const std::filesystem::path& path, const TGameNaming& naming);

// Where a history too large to read, or one with damaged lines that a rewrite replaces, is kept.
std::filesystem::path DamagedHistoryPath(const std::filesystem::path& path);

} // namespace brusvel
