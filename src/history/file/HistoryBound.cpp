/*
 * Turns the records back into the file's text in passes that give up more and more: replays by
 * age, then replays by size, then whole games from the front. Each line sits at its game's index,
 * and total follows the lines' summed size, so that a pass stops as soon as the text fits.
 */
#include "history/file/HistoryBound.h"

namespace brusvel {

std::string BoundedHistory(
    std::vector<TGameRecord> games, const TStandsInTables& standing, const THistoryLimits& limits)
{
    const std::size_t firstKept = games.size() > limits.ReplaysKept ? games.size() - limits.ReplaysKept : 0;
    for (std::size_t i = 0; i < firstKept; ++i)
        if (games[i].Replay && !standing(games[i]))
            games[i].Replay.reset();

    std::vector<std::string> lines;
    lines.reserve(games.size());
    std::size_t total = 0;
    for (const TGameRecord& game : games) {
        lines.push_back(HistoryLine(game));
        total += lines.back().size();
    }
    // The tables are not asked here: a standing game's replay goes in its turn too.
    for (std::size_t i = 0; i < games.size() && total > limits.MaxFileSize; ++i) {
        if (!games[i].Replay)
            continue;
        games[i].Replay.reset();
        total -= lines[i].size();
        lines[i] = HistoryLine(games[i]);
        total += lines[i].size();
    }
    // A file past the bound could not be read again, so when the summaries alone pass it the oldest games go.
    std::size_t first = 0;
    while (first < lines.size() && total > limits.MaxFileSize)
        total -= lines[first++].size();

    std::string bytes;
    bytes.reserve(total);
    for (std::size_t i = first; i < lines.size(); ++i)
        bytes += lines[i];
    return bytes;
}

} // namespace brusvel
