#pragma once

#include "history/file/HistoryFile.h"
#include "history/record/GameRecord.h"

#include <functional>
#include <string>
#include <vector>

namespace brusvel {

// Whether a game stands in a table of the results, so that its replay stays.
using TStandsInTables = std::function<bool(const TGameRecord&)>;

// The file's new bytes under the bound: every summary, the replays of the last limits.ReplaysKept games and of
// those standing in the tables; then, while the file would still pass limits.MaxFileSize, the oldest replays left
// go, and last of all the oldest games.
std::string BoundedHistory(
    std::vector<TGameRecord> games, const TStandsInTables& standing, const THistoryLimits& limits);

} // namespace brusvel
