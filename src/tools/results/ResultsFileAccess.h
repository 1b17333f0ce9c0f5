#pragma once

#include "results/FileResults.h"
#include "results/ResultsFile.h"
#include "tools/results/Commands.h"

#include <filesystem>
#include <optional>
#include <string>

namespace brusvel {

// Why a file that is not Present cannot be used, as one sentence for the player.
std::string DescribeUnusable(const std::filesystem::path& path, const TWholeFile& file);

enum class TLoaded { Tables, Missing, Failed };

// Loads the file into the store as the game would, except that every failure is told: the missing file, which the
// game takes for empty tables, on Err as a note, everything else as the reason of the failure.
TLoaded LoadForShowing(
    const TResultsCommand& command, const std::filesystem::path& file, TFileResults& store, TToolStreams streams);

// Replaces the file with the store's tables, atomically, keeping the file it replaces as FILE.bak. Returns the
// backup's path when there was a file to keep. Refuses, with an exception, to write a file too large for the
// game to read.
std::optional<std::filesystem::path> WriteResults(const TFileResults& store, const std::filesystem::path& path);

} // namespace brusvel
