#include "ui/HistoryLoad.h"

#include "history/Verification.h"
#include "platform/SystemError.h"
#include "results/FileResults.h"
#include "ui/Translation.h"

#include <QCoreApplication>

#include <exception>

namespace brusvel {

namespace {

struct THistoryLoad {
    Q_DECLARE_TR_FUNCTIONS(brusvel::THistoryLoad)
};

// The results are read for their tables alone: the game reports a malformed results file where it saves.
class TSilentDialogs : public IResultsDialogs {
public:
    void ShowMalformedFile() override {}
    bool EditName(std::string&) override { return false; }
    int ShowTable(TFileResults&) override { return 0; }
};

QString ProblemOf(const THistoryFile& file)
{
    switch (file.State) {
    case TFileState::NotRegular: return THistoryLoad::tr("Файл истории — %1.").arg(PhraseText(NotARegularFile));
    case TFileState::Unreadable:
        return THistoryLoad::tr("Файл истории не открывается: %1.").arg(PhraseText(SystemErrorPhrase(file.Error)));
    case TFileState::TooLarge: return THistoryLoad::tr("Файл истории слишком велик: такой истории игра не пишет.");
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
        shown.Problem = ErrorText(error);
        return shown;
    }
    shown.Problem = ProblemOf(shown.File);
    const std::vector<TGameRecord>& games = shown.File.History.Games;
    shown.Stats = HistoryStats(games);
    TSilentDialogs dialogs;
    TFileResults results(resultsDirectory, dialogs);
    try {
        results.Load();
    } catch (const std::exception&) {
        // Without the tables no game is confirmed; the games themselves are still there to see.
    }
    shown.Confirmed = ConfirmedGames(results.ByRows, results.ByBalls, games);
    return shown;
}

} // namespace brusvel
