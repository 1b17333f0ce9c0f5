#pragma once

#include "history/file/HistoryFile.h"
#include "history/reports/HistoryStats.h"

#include <QString>

#include <filesystem>
#include <vector>

namespace brusvel {

// Everything the history window shows, read in one go off the window's thread: the games, which of them their
// replay confirms in a table of the results, the statistics, and what kept the file from being read.
struct THistoryShown {
    std::filesystem::path Path;
    THistoryFile File;
    std::vector<bool> Confirmed;
    THistoryStats Stats;
    // Why the file could not be read, in the player's words; empty when it was read or is missing.
    QString Problem;
};

// Reads the history and the results beside it. Never throws: a history that cannot be read shows no games and
// says why.
THistoryShown LoadHistoryShown(const std::filesystem::path& resultsDirectory);

} // namespace brusvel
