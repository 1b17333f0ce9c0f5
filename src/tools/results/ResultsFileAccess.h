#pragma once

#include "results/FileResults.h"
#include "results/ResultsFile.h"

#include <filesystem>
#include <optional>
#include <string>

namespace brusvel {

// Why a file that is not Present cannot be used, as one sentence for the player.
std::string DescribeUnusable(const std::filesystem::path& path, const TWholeFile& file);

// Replaces the file with the store's tables, atomically, keeping the file it replaces as FILE.bak. Returns the
// backup's path when there was a file to keep. Refuses, with an exception, to write a file too large for the
// game to read.
std::optional<std::filesystem::path> WriteResults(const TFileResults& store, const std::filesystem::path& path);

} // namespace brusvel
