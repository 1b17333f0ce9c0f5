#pragma once

#include "history/file/HistoryFile.h"
#include "history/inprogress/GameInProgress.h"
#include "history/inprogress/GameInProgressFinding.h"
#include "history/reports/HistoryPhrases.h"
#include "tools/ToolLanguage.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace brusvel {

// The history's games for a tool, or none when the file cannot be read, after saying why on err. A missing file
// is a history without games, as it is for the game, with a note. Games in progress whose program is gone join the
// history first, as they do when the game starts, and what stood in their way is said on err. A read that fails
// midway throws, as ReadHistoryFile does.
inline std::optional<THistory> LoadHistory(const std::filesystem::path& file, std::ostream& err)
{
    for (const TPhrase& problem : FindGamesInProgress(file).Problems)
        err << Say(problem) << '\n';
    THistoryFile read = ReadHistoryFile(file);
    if (const std::optional<TPhrase> problem = HistoryFileProblem(file, read))
        err << Say(*problem) << '\n';
    if (read.State == TFileState::Present || read.State == TFileState::Missing)
        return std::move(read.History);
    return std::nullopt;
}

// How many damaged lines reading skipped, as a line for the end of a report; nothing when none.
inline std::string SkippedLinesNote(const THistory& history)
{
    if (history.SkippedLines == 0)
        return {};
    return Say(SkippedLinesPhrase(history.SkippedLines)) + '\n';
}

} // namespace brusvel
