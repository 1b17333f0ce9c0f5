#pragma once

#include "results/FileResults.h"

#include <filesystem>
#include <optional>

namespace brusvel {

struct TResultsTables {
    TResultsTable ByRows;
    TResultsTable ByBalls;
};

// The tables of the results file in a folder, read for what they hold without a word to the player, who hears of a
// malformed file where the game saves over it: a malformed or missing file gives empty tables. None when the file
// could not be read at all, so that the caller cannot take an unread file for empty tables.
std::optional<TResultsTables> ReadTablesSilently(const std::filesystem::path& directory);

} // namespace brusvel
