#pragma once

#include "tools/sim/SimCommandLine.h"
#include "tools/sim/SimGame.h"

#include <string>
#include <vector>

namespace brusvel::sim {

struct TStatistics {
    double Mean = 0;
    double Median = 0;
    std::int64_t Best = 0;
};

TStatistics Statistics(std::vector<std::int64_t> values);

// How a simulated game ended: the game was over, or the limit of figures was reached.
std::string EndName(TGameEnd end);

// Rows, points, figures, ticks and the end of one game in a line of text.
std::string GameLine(const TGameResult& game);

// A row per game and the summary of rows and points.
std::string GamesTable(const std::vector<TGameResult>& games);
std::string GamesJson(const TSimCommand& command, const std::vector<TGameResult>& games);

} // namespace brusvel::sim
