/*
 * Gathers what the history window shows into one value: the games read from the file, their
 * statistics, which of them the results tables confirm, and a sentence on what went wrong. It
 * touches no widget, so the window can run it in a worker thread.
 */
#include "ui/HistoryLoad.h"

#include "history/Verification.h"
#include "platform/SystemError.h"
#include "results/SilentTables.h"
#include "translation/Translation.h"

#include <QCoreApplication>

#include <exception>

namespace brusvel {

namespace {

struct THistoryLoad {
    Q_DECLARE_TR_FUNCTIONS(brusvel::THistoryLoad)
};

QString ProblemOf(const THistoryFile& file)
{
    const std::optional<TPhrase> reason = FileStateReason(file.State, file.Error);
    const QString why = reason ? PhraseText(*reason) : QString();
    switch (file.State) {
    case TFileState::NotRegular: return THistoryLoad::tr("Файл истории — %1.").arg(why);
    case TFileState::Unreadable: return THistoryLoad::tr("Файл истории не открывается: %1.").arg(why);
    case TFileState::TooLarge: return THistoryLoad::tr("Файл истории слишком велик: такой истории игра не пишет.");
    // Both give an empty text: a file that does not exist yet is no problem to report.
    case TFileState::Missing:
    case TFileState::Present: break;
    }
    return {};
}

} // namespace

THistoryShown LoadHistoryShown(const std::filesystem::path& resultsDirectory)
{
    THistoryShown shown;
    shown.Path = HistoryFilePath(resultsDirectory);
    try {
        shown.File = ReadHistoryFile(shown.Path);
    } catch (const std::exception& error) {
        // A read that throws ends the load here: Problem says why, and the statistics and
        // confirmations stay as constructed.
        shown.Problem = ErrorText(error);
        return shown;
    }
    shown.Problem = ProblemOf(shown.File);
    const std::vector<TGameRecord>& games = shown.File.History.Games;
    shown.Stats = HistoryStats(games);
    // Without the tables no game is confirmed; the games themselves are still there to see.
    const TResultsTables tables = ReadTablesSilently(resultsDirectory).value_or(TResultsTables{});
    shown.Confirmed = ConfirmedGames(tables.ByRows, tables.ByBalls, games);
    return shown;
}

} // namespace brusvel
