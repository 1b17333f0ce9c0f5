#pragma once

#include "results/FileResults.h"
#include "tools/results/CommandLine.h"

#include <filesystem>
#include <string>

namespace brusvel {

// A path as one word for the shell, quoted only when it needs to be, so that a suggested command can be pasted.
std::string ShellWord(const std::filesystem::path& path);

// The commands that show where a damaged results file fails and that bring its records back, each a line, for a
// file that the command named or for the game's own.
std::string CheckHint(const TResultsCommand& command, const std::filesystem::path& file);
std::string RecoverHint(const TResultsCommand& command, const std::filesystem::path& file);

// Writes the store's tables to the file, keeping the old one, and says so in a line.
std::string WriteAndReport(const TFileResults& store, const std::filesystem::path& file);

// How many entries the game shows in each table, in words.
std::string TableSizes(const TFileResults& store);

} // namespace brusvel
