#pragma once

#include "tools/UsageError.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brusvel {

enum class TResultsAction { Show, Check, Json, Import, Recover, History, Stats, Chart, Verify, Help };

struct TResultsCommand {
    TResultsAction Action = TResultsAction::Show;
    // The results file to work on, or for --history, --stats and --chart the history file; none means the one the
    // game itself uses.
    std::optional<std::filesystem::path> File;
    // What --import reads ("-" for standard input), the damaged file that --recover reads, or the picture that
    // --chart writes.
    std::string Source;
    // --history as JSON.
    bool Json = false;
};

// Whether the command's FILE is the history rather than the results file.
bool ReadsHistory(TResultsAction action);

// The arguments after the program's name. Throws EUsageError.
TResultsCommand ParseCommandLine(const std::vector<std::string>& args);

} // namespace brusvel
