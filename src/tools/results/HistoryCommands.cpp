/*
 * Carries out the commands that deal with the history of games: a table or JSON of the games,
 * statistics, a chart, and a comparison of the results tables with the recorded games. Each loads
 * the history through LoadHistory, which is handed Err, and stops with ExitFailure if nothing
 * comes back. The text is built from phrases that Say turns into strings, and a finished report is
 * followed by the note from SkippedLinesNote. VerifyResults differs in that it takes a results
 * file, loads that first, and then finds the history beside it.
 */
#include "history/chart/ChartSvg.h"
#include "history/file/HistoryFile.h"
#include "history/reports/HistoryPhrases.h"
#include "history/reports/HistoryStats.h"
#include "history/reports/NumberWords.h"
#include "history/reports/StatsLines.h"
#include "history/reports/TimePhrases.h"
#include "history/reports/Verification.h"
#include "platform/WholeFile.h"
#include "results/TableWords.h"
#include "tools/HistoryAccess.h"
#include "tools/results/Commands.h"
#include "tools/results/ResultsFileAccess.h"
#include "tools/results/ResultsJson.h"
#include "tools/results/TableText.h"
#include "tools/results/TerminalText.h"
#include "tools/results/ToolDialogs.h"

#include <optional>

namespace brusvel {

namespace {

std::string Decimal(std::optional<double> value)
{
    return Say(DecimalPhrase(value));
}

} // namespace

int ShowHistory(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams)
{
    const std::optional<THistory> history = LoadHistory(file, streams.Err);
    if (!history)
        return ExitFailure;
    const std::vector<TGameRecord>& games = history->Games;
    if (command.Json) {
        streams.Out << GamesToJson(games);
        // The note goes to Err here, unlike in the other reports, so that Out holds nothing but
        // the JSON when another program reads it. The check for an empty history comes later, so
        // no games still give JSON and not the words of the table.
        streams.Err << SkippedLinesNote(*history);
        return ExitSuccess;
    }
    streams.Out << Say(BRUSVEL_PHRASE("HistoryCommands", "История партий %1 (время начала — UTC)"), {file.string()})
                << '\n';
    if (games.empty()) {
        streams.Out << "  " << Say(BRUSVEL_PHRASE("HistoryCommands", "(партий нет)")) << '\n'
                    << SkippedLinesNote(*history);
        return ExitSuccess;
    }
    // Row 0 is the heading. The cells of each game below must follow the order of this list of
    // columns, or the values end up under the wrong headings.
    std::vector<std::vector<std::string>> rows(1);
    for (const THistoryColumn column : {THistoryColumn::Number, THistoryColumn::Start, THistoryColumn::Length,
             THistoryColumn::Figures, THistoryColumn::Rows, THistoryColumn::Points, THistoryColumn::FiguresPerMinute,
             THistoryColumn::KeysPerFigure, THistoryColumn::End, THistoryColumn::Name})
        rows[0].push_back(Say(HistoryColumnHeading(column)));
    rows.reserve(games.size() + 1);
    for (std::size_t i = 0; i < games.size(); ++i) {
        const TGameRecord& game = games[i];
        // Games are numbered from 1 in the order of the loaded history. A game without a name
        // still gets an empty last cell, so that its row is as long as the heading.
        rows.push_back({std::to_string(i + 1), Say(DateTimePhrase(game.StartUtcMs)),
            MinutesSecondsText(game.DurationMs), std::to_string(game.Figures), std::to_string(game.Rows),
            std::to_string(game.Points), Decimal(FiguresPerMinute(game)), Decimal(KeysPerFigure(game)),
            Say(GameEndPhrase(game.End)), game.Name ? TerminalText(*game.Name) : std::string()});
    }
    PrintColumns(streams.Out, rows, "rlrrrrrrl");
    streams.Out << SkippedLinesNote(*history);
    return ExitSuccess;
}

int ShowStats(const TResultsCommand&, const std::filesystem::path& file, TToolStreams streams)
{
    const std::optional<THistory> history = LoadHistory(file, streams.Err);
    if (!history)
        return ExitFailure;
    streams.Out << Say(BRUSVEL_PHRASE("HistoryCommands", "История партий %1 (время — UTC)"), {file.string()}) << '\n';
    // HistoryStats works out the figures, and StatsLines makes phrases from them and from the
    // games themselves; they become text only here, one line for each phrase.
    for (const TPhrase& line : StatsLines(HistoryStats(history->Games), history->Games))
        streams.Out << Say(line) << '\n';
    streams.Out << SkippedLinesNote(*history);
    return ExitSuccess;
}

int WriteChart(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams)
{
    const std::optional<THistory> history = LoadHistory(file, streams.Err);
    if (!history)
        return ExitFailure;
    const std::filesystem::path chart = command.Source;
    try {
        const TSay say = [](const TPhrase& phrase) { return Say(phrase); };
        // The whole SVG is built before ReplaceWholeFile is called, so an exception while drawing
        // leaves a chart that is already there untouched. Only file access errors are caught here,
        // to name the path and the reason; other exceptions go on to the caller.
        ReplaceWholeFile(chart, HistoryChartSvg(history->Games, say));
    } catch (const EFileAccessError& error) {
        streams.Err << Say(TPhrase(BRUSVEL_PHRASE("HistoryCommands", "Диаграмма не записана в %1: %2."),
                           {TPhrase::AsIs(error.Path.string()), error.Reason}))
                    << '\n';
        return ExitFailure;
    }
    streams.Out << Say(BRUSVEL_PHRASE("HistoryCommands", "Диаграмма записана в %1: партий %2."),
                       {chart.string(), std::to_string(history->Games.size())})
                << '\n'
                << SkippedLinesNote(*history);
    return ExitSuccess;
}

int VerifyResults(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams)
{
    // Declared before the store that is given it, and so destroyed after it.
    TToolDialogs dialogs;
    TFileResults store(file.parent_path(), dialogs);
    if (LoadForShowing(command, file, store, streams) == TLoaded::Failed)
        return ExitFailure;
    // The history comes from the folder of the results file, so a FILE kept elsewhere is compared
    // with the history beside it and not with the game's own.
    const std::filesystem::path historyFile = HistoryFilePath(file.parent_path());
    const std::optional<THistory> history = LoadHistory(historyFile, streams.Err);
    if (!history)
        return ExitFailure;

    // The entries of both tables come back as one list, each with its table, its place and its
    // verdict.
    const std::vector<TVerifiedEntry> verified = VerifyTables(store.ByRows, store.ByBalls, history->Games);
    streams.Out << Say(BRUSVEL_PHRASE("HistoryCommands", "Результаты %1 по записям партий в %2"),
                       {file.string(), historyFile.string()})
                << '\n';
    if (verified.empty()) {
        streams.Out << "  " << Say(BRUSVEL_PHRASE("HistoryCommands", "(в таблицах нет записей)")) << '\n'
                    << SkippedLinesNote(*history);
        return ExitSuccess;
    }
    std::vector<std::vector<std::string>> rows{SayEach({BRUSVEL_PHRASE("HistoryCommands", "Таблица"), TablePlaceHeading,
        TableRowsHeading, TablePointsHeading, BRUSVEL_PHRASE("HistoryCommands", "Проверка"), TableNameHeading})};
    // Indexed by the number of the verdict, like the words in verdicts below. Both rely on
    // TVerdict having three values from 0 in the order confirmed, no record, mismatch; a new or
    // moved verdict means changing both.
    std::size_t counts[3] = {};
    const std::vector<std::string> verdicts = SayEach({BRUSVEL_PHRASE("HistoryCommands", "подтверждён"),
        BRUSVEL_PHRASE("HistoryCommands", "нет записи"), BRUSVEL_PHRASE("HistoryCommands", "не сходится")});
    const std::string byRows = Say(BRUSVEL_PHRASE("HistoryCommands", "по рядам"));
    const std::string byBalls = Say(BRUSVEL_PHRASE("HistoryCommands", "по баллам"));
    for (const TVerifiedEntry& entry : verified) {
        ++counts[int(entry.Verdict)];
        rows.push_back({entry.Table == TTableKind::ByRows ? byRows : byBalls, std::to_string(entry.Place),
            std::to_string(entry.Entry.Rows), std::to_string(entry.Entry.Balls), verdicts[int(entry.Verdict)],
            TerminalText(entry.Entry.Name)});
    }
    PrintColumns(streams.Out, rows, "lrrrll");
    const auto count = [&](TVerdict verdict) { return std::to_string(counts[int(verdict)]); };
    streams.Out << Say(BRUSVEL_PHRASE("HistoryCommands", "Подтверждено: %1, нет записи: %2, не сходится: %3."),
                       {count(TVerdict::Confirmed), count(TVerdict::NoRecord), count(TVerdict::Mismatch)})
                << '\n'
                << SkippedLinesNote(*history);
    // An entry without a record does not fail the check, a mismatch does. With 8 entries confirmed
    // and 2 without a record the status is 0; a single mismatch makes it 1, the same status as
    // when a file could not be loaded.
    return counts[int(TVerdict::Mismatch)] > 0 ? ExitFailure : ExitSuccess;
}

} // namespace brusvel
