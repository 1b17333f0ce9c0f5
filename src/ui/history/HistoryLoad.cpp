#include "ui/history/HistoryLoad.h"

#include "history/reports/HistoryPhrases.h"
#include "history/reports/Verification.h"
#include "results/SilentTables.h"
#include "translation/Translation.h"

#include <exception>

namespace brusvel {

THistoryShown LoadHistoryShown(const std::filesystem::path& resultsDirectory)
{
    THistoryShown shown;
    shown.Path = HistoryFilePath(resultsDirectory);
    try {
        shown.File = ReadHistoryFile(shown.Path);
    } catch (const std::exception& error) {
        shown.Problem = ErrorText(error);
        return shown;
    }
    // A missing history is one without games yet, which the window says in its own words.
    if (shown.File.State != TFileState::Missing)
        if (const std::optional<TPhrase> problem = HistoryFileProblem(shown.Path, shown.File))
            shown.Problem = PhraseText(*problem);
    const std::vector<TGameRecord>& games = shown.File.History.Games;
    shown.Stats = HistoryStats(games);
    // Without the tables no game is confirmed; the games themselves are still there to see.
    const TResultsTables tables = ReadTablesSilently(resultsDirectory).value_or(TResultsTables{});
    shown.Confirmed = ConfirmedGames(tables.ByRows, tables.ByBalls, games);
    return shown;
}

} // namespace brusvel
