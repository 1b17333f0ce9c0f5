#pragma once

#include "tools/UsageError.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brusvel {

enum class TResultsAction { Show, Check, Json, Import, Recover, Help };

struct TResultsCommand {
    TResultsAction Action = TResultsAction::Show;
    // The results file to work on; none means the one the game itself uses.
    std::optional<std::filesystem::path> File;
    // What --import reads ("-" for standard input) or the damaged file that --recover reads.
    std::string Source;
};

// The arguments after the program's name. Throws EUsageError.
TResultsCommand ParseCommandLine(const std::vector<std::string>& args);

} // namespace brusvel
