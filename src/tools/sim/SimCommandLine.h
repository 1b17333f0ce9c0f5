#pragma once

#include "tools/UsageError.h"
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
};

// `args` without the program's name. Throws EUsageError for a wrong command line.
TSimCommand ParseCommandLine(const std::vector<std::string>& args);

// The whole tool: 0 on success, 1 when a check or the GIF failed, 2 for a wrong command line.
int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace brusvel::sim
