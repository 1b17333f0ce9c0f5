#pragma once

#include "tools/results/Commands.h"

#include <filesystem>
#include <string>
#include <vector>

namespace brusvel {

// The whole tool behind its main: args are the arguments after the program's name, gameFile is the results file
// that the game itself uses, taken when the command names no FILE. Returns the exit status.
int RunResultsTool(const std::vector<std::string>& args, const std::filesystem::path& gameFile, TToolStreams streams);

} // namespace brusvel
