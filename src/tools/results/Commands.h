#pragma once

#include "tools/results/CommandLine.h"

#include <filesystem>
#include <istream>
#include <ostream>

namespace brusvel {

// Where a command reads and writes: data and reports to Out, the reasons of failures to Err.
struct TToolStreams {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
};

// Each command works on file, the command's FILE or the game's own, and returns the exit status. Errors of the
// system come as exceptions whose message is for the player.
int ShowTables(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams);
int PrintJson(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams);
int CheckFile(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams);
int ImportJson(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams);
int RecoverFile(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams);
// These read the history file, FILE or the one beside the game's results; --verify reads the history beside its
// results file.
int ShowHistory(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams);
int ShowStats(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams);
int WriteChart(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams);
int VerifyResults(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams);

} // namespace brusvel
