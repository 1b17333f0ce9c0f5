#pragma once

#include "tools/ToolLanguage.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brusvel {

// The exit statuses of the tools.
enum TExitStatus : int { ExitSuccess = 0, ExitFailure = 1, ExitUsage = 2 };

// A command line that names no valid command; the message is one line for the player, without the final stop.
class EUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument past those that the command takes, as both tools say it.
inline constexpr TPhraseSource ExtraArgument = BRUSVEL_PHRASE("UsageError", "лишний аргумент «%1»");

// Tells the player what is wrong with the command line and where the help is; returns ExitUsage.
inline int ReportUsageError(std::ostream& err, std::string_view program, const EUsageError& error)
{
    err << Say(BRUSVEL_PHRASE("UsageError", "%1: %2. Справка: %1 --help"), {std::string(program), error.what()})
        << '\n';
    return ExitUsage;
}

} // namespace brusvel
