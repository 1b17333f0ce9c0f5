#pragma once

#include "tools/sim/SimGame.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace brusvel::sim {

struct TSimCommand {
    enum class TMode { Games, Gif, Soak, Help };
    TMode Mode = TMode::Games;
    std::int64_t Games = 1;
    std::uint64_t Seed = 1;
    bool Json = false;
    TPlayOptions Play;
    std::string GifPath;
    std::int64_t SoakFigures = 0;
    // Why the command line is wrong, in one line; empty when it is right.
    std::string Error;
};

// `args` without the program's name.
TSimCommand ParseCommandLine(const std::vector<std::string>& args);

// The whole tool: 0 on success, 1 when a check or the GIF failed, 2 for a wrong command line.
int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace brusvel::sim
