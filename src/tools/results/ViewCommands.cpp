/*
 * Implements the commands that only read a results file: printing its tables as text, printing
 * them as JSON, and checking whether the game accepts it. The first two share LoadForShowing,
 * which puts its messages on Err and leaves Out to the tables. The check reads and parses the file
 * itself, because it needs the line and the expectation at which parsing stopped.
 */
#include "results/ResultsText.h"
#include "results/TableWords.h"
#include "tools/ToolLanguage.h"
#include "tools/results/Commands.h"
#include "tools/results/ResultsFileAccess.h"
#include "tools/results/ResultsJson.h"
#include "tools/results/TableText.h"
#include "tools/results/TerminalText.h"
#include "tools/results/ToolDialogs.h"
#include "tools/results/ToolMessages.h"

#include "results/TableWords.h"
namespace brusvel {

int ShowTables(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams)
{
    TToolDialogs dialogs;
    TFileResults store(file.parent_path(), dialogs);
    // A missing file is not a failure here: after the note on Err, two empty tables are printed
    // and the command succeeds.
    if (LoadForShowing(command, file, store, streams) == TLoaded::Failed)
        return ExitFailure;
    PrintTable(streams.Out, Say(TableByRowsTitle), store.ByRows);
    streams.Out << '\n';
    PrintTable(streams.Out, Say(TableByBallsTitle), store.ByBalls);
    return ExitSuccess;
}

int PrintJson(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams)
{
    TToolDialogs dialogs;
    TFileResults store(file.parent_path(), dialogs);
    // With a missing file Out still receives a complete JSON document with two empty arrays.
    if (LoadForShowing(command, file, store, streams) == TLoaded::Failed)
        return ExitFailure;
    streams.Out << TablesToJson(store.ByRows, store.ByBalls);
    return ExitSuccess;
}

int CheckFile(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams)
{
    const TWholeFile stored = ReadResultsFile(file);
    // Unlike the showing commands, the check fails for a missing file too, though it adds that the
    // game would start with empty tables.
    if (stored.State != TFileState::Present) {
        streams.Out << DescribeUnusable(file, stored);
        if (stored.State == TFileState::Missing)
            streams.Out << ' ' << Say(BRUSVEL_PHRASE("ViewCommands", "Игра начнёт с пустых таблиц."));
        streams.Out << '\n';
        return ExitFailure;
    }
    // ScrambleWhole changes the text in place and stored is const, so it works on a copy;
    // ReadResultsText needs the result, not the bytes as stored.
    std::string plain = stored.Bytes;
    ScrambleWhole(plain);
    TToolDialogs dialogs;
    TFileResults store(file.parent_path(), dialogs);
    const std::optional<TResultsTextError> error = ReadResultsText(plain, store.ByRows, store.ByBalls);
    if (!error) {
        streams.Out << Say(BRUSVEL_PHRASE("ViewCommands", "Файл %1 в порядке: игра его примет; %2."),
                           {file.string(), TableSizes(store)})
                    << '\n';
        return ExitSuccess;
    }
    std::string found;
    // An empty file is tested first so that it gets its own wording even if the error is also
    // marked AtEnd. Otherwise TerminalLine pictures control bytes and cuts the found text after 80
    // characters.
    if (plain.empty())
        found = Say(BRUSVEL_PHRASE("ViewCommands", "ничего, файл пуст"));
    else if (error->AtEnd)
        found = Say(BRUSVEL_PHRASE("ViewCommands", "ничего, файл кончился"));
    else
        found = Say(BRUSVEL_PHRASE("ViewCommands", "«%1»"), {TerminalLine(error->Found)});
    // The findings are this command's result, so they go to Out, not Err.
    streams.Out << Say(BRUSVEL_PHRASE("ViewCommands", "Файл %1 повреждён: игра его не примет."), {file.string()})
                << '\n'
                << Say(BRUSVEL_PHRASE("ViewCommands", "Строка %1"), {std::to_string(error->Line)}) << '\n'
                << Say(BRUSVEL_PHRASE("ViewCommands", "  ожидается: %1"), {Say(error->Expected)}) << '\n'
                << Say(BRUSVEL_PHRASE("ViewCommands", "  стоит:     %1"), {found}) << '\n'
                << RecoverHint(command, file);
    return ExitFailure;
}

} // namespace brusvel
