#pragma once

#include "results/FileResults.h"
#include "results/WholeFile.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace brusvel {

using TStoredFile = TWholeFile;

// A file read whole within a size limit, the game's own for a results file or a damaged one.
inline TStoredFile ReadStoredFile(const std::filesystem::path& path, std::size_t limit = TFileResults::MaxFileSize)
{
    return ReadWholeFile(path, limit);
}

// Why a file that is not Present cannot be used, as one sentence for the player.
std::string DescribeUnusable(const std::filesystem::path& path, const TStoredFile& file);

// Where a replaced results file is kept: beside it, with ".bak" added to its name.
std::filesystem::path BackupPath(const std::filesystem::path& path);

// Replaces the file with the store's tables, atomically, moving the file it replaces to BackupPath. Returns the
// backup's path when there was a file to keep. Refuses, with an exception, to write a file too large for the
// game to read.
std::optional<std::filesystem::path> WriteResults(const TFileResults& store, const std::filesystem::path& path);

} // namespace brusvel
