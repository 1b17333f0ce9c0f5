#pragma once

#include "history/file/HistoryReading.h"
#include "history/record/GameRecord.h"
#include "platform/WholeFile.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace brusvel {

// The history of every finished game: history.jsonl in the results folder, one JSON object per line, oldest
// first, each line as HistoryLine.h writes it.
inline constexpr std::string_view HistoryFileName = "history.jsonl";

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
// with a message for the player that names the file and the reason.
void AppendToHistory(const std::filesystem::path& path, const TGameRecord& record);
void AppendToHistory(const std::filesystem::path& path, const TGameRecord& record, const THistoryLimits& limits);

// Adds the naming line of a finished game at the end of the file, as crash-safe as a game is added and taking
// turns with other copies of the game as they do. The bound is left to the next game's append: the line is small,
// and beside a file too large to read it goes aside with its game when that file does. Throws std::runtime_error
// with a message for the player that names the file and the reason.
void AppendNameToHistory(const std::filesystem::path& path, const TGameNaming& naming);

// Adds the declining line of the last game at the end of the file, as a naming line is added.
void AppendDecliningToHistory(const std::filesystem::path& path, TGameKey game);

// Where a history too large to read, or one with damaged lines that a rewrite replaces, is kept.
std::filesystem::path DamagedHistoryPath(const std::filesystem::path& path);

} // namespace brusvel
