#pragma once

#include "history/file/GameNumber.h"
#include "history/file/HistoryFile.h"
#include "history/record/GameRecord.h"
#include "platform/Phrase.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace brusvel {

// How a game ended, as the History window and the tools' reports word it.
TPhrase GameEndPhrase(TGameEnd end);

// A time spent in games, in whole hours (when there are any), minutes and seconds.
TPhrase PlayTimePhrase(std::uint64_t ms);

// Why a history file gave no games, naming the file; none when it was read. A missing file says that no game has
// been played yet.
std::optional<TPhrase> HistoryFileProblem(const std::filesystem::path& file, const THistoryFile& read);

// The note that reading skipped damaged lines.
TPhrase SkippedLinesPhrase(std::size_t lines);

// The game numbered number (from 1) has no replay to show.
TPhrase NoReplayPhrase(std::size_t number);

// Why the history of count games has no game numbered wanted (from 1), or no last game when none is wanted: the
// game's replay from the command line and brusvel-sim's say it alike.
TPhrase NoGamePhrase(
    TNoChosenGame why, const std::filesystem::path& historyFile, std::size_t count, std::optional<std::size_t> wanted);

// Every column that a table of the history's games may show; the window and the tools each choose theirs.
enum class THistoryColumn {
    Number,
    Start,
    Length,
    Figures,
    Rows,
    Points,
    FiguresPerMinute,
    KeysPerFigure,
    End,
    Name,
    Confirmed
};

// A column's heading.
TPhrase HistoryColumnHeading(THistoryColumn column);

} // namespace brusvel
