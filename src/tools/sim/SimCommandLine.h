#pragma once

#include "gif/ReplayRecording.h"
#include "tools/UsageError.h"
#include "tools/sim/SimGame.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace brusvel::sim {

struct TSimCommand {
    enum class TMode { Games, Gif, Replay, Help };
    TMode Mode = TMode::Games;
    std::int64_t Games = 1;
    std::uint64_t Seed = 1;
    bool Json = false;
    TPlayOptions Play;
    std::string GifPath;
    // --replay: the game's number in the history, from 1, or 0 for the last one.
    std::int64_t ReplayNumber = 0;
    bool NoPauses = false;
    // The GIF, of the player's own game or of a replay, shows the landing shadow.
    bool Shadow = false;
    // The most frames of a replay's GIF; 0 for all.
    std::int64_t MaxFrames = ReplayDefaultMaxFrames;
    // The history to replay from; empty for the one beside the game's results.
    std::string HistoryPath;
};

// `args` without the program's name. Throws EUsageError for a wrong command line.
TSimCommand ParseCommandLine(const std::vector<std::string>& args);

// The whole tool: 0 on success, 1 when a check or the GIF failed, 2 for a wrong command line.
int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace brusvel::sim
