#pragma once

#include "history/record/GameRecord.h"
#include "history/reports/HistoryStats.h"
#include "platform/Phrase.h"

#include <vector>

namespace brusvel {

// The statistics of a history as lines for the player, an empty line between their groups: the games and the
// time in them, the best games, the mean rows and points, and the pace then and now. The History window shows
// them beside its chart and brusvel-results --stats prints them.
std::vector<TPhrase> StatsLines(const THistoryStats& stats, const std::vector<TGameRecord>& games);

} // namespace brusvel
