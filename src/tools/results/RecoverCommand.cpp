/*
 * Rescues the records of a damaged results file and adds them to the results file the command
 * works on. RecoverFile reads both files, unscrambles the damaged one, lets RecoverResultsText
 * pick out the readable records, reports them, and merges them into the store with MergeRecovered.
 * The results file is written in the last step, so each earlier return leaves it as it was. The
 * other functions put the outcome of the reading into words.
 */
#include "results/ResultsText.h"
#include "tools/ToolLanguage.h"
#include "tools/results/Commands.h"
#include "tools/results/Recovery.h"
#include "tools/results/ResultsFileAccess.h"
#include "tools/results/TerminalText.h"
#include "tools/results/ToolDialogs.h"
#include "tools/results/ToolMessages.h"

namespace brusvel {

namespace {

// What a skip says, with the line where the record began (%1), the line that failed (%2) and the text found (%3).
TPhraseSource SkipWords(const TSkip& skip)
{
    // Each phrase uses those of the three values that it needs. There is no default case; a kind
    // that isn't listed falls through to the bare line number at the end.
    switch (skip.Kind) {
    case TSkipKind::BadKey:
        return BRUSVEL_PHRASE("RecoverCommand",
            "строка %1: ожидается строка-ключ файла результатов, стоит «%3»; записи "
            "читаются дальше");
    case TSkipKind::NotRows:
        return BRUSVEL_PHRASE("RecoverCommand", "строка %1 пропущена: ожидается число убранных рядов, стоит «%3»");
    case TSkipKind::NotBalls:
        return BRUSVEL_PHRASE("RecoverCommand",
            "строка %1 пропущена: запись не читается, в строке %2 ожидается число "
            "баллов, стоит «%3»");
    case TSkipKind::NoBalls:
        return BRUSVEL_PHRASE("RecoverCommand", "строка %1 пропущена: запись обрывается, нет строки с числом баллов");
    case TSkipKind::NoName:
        return BRUSVEL_PHRASE("RecoverCommand", "строка %1 пропущена: запись обрывается, нет строки с именем");
    case TSkipKind::Nul:
        if (skip.FailedLine == skip.Line)
            return BRUSVEL_PHRASE("RecoverCommand", "строка %1 пропущена: в ней байт NUL, «%3»");
        return BRUSVEL_PHRASE("RecoverCommand", "строка %1 пропущена: запись не читается, в строке %2 байт NUL, «%3»");
    case TSkipKind::EmptyRecord:
        return BRUSVEL_PHRASE("RecoverCommand", "строки %1–%2 пропущены: пустая запись, ряды и баллы 0 или меньше");
    case TSkipKind::SecondMarker:
        return BRUSVEL_PHRASE("RecoverCommand", "строка %1 пропущена: строка «Таблица баллов» во второй раз");
    case TSkipKind::CutName:
        return BRUSVEL_PHRASE("RecoverCommand",
            "строки %1–%2 пропущены: файл обрезан, и имя «%3» в последней строке "
            "могло не дописаться");
    }
    return BRUSVEL_PHRASE("RecoverCommand", "строка %1");
}

std::string DescribeSkip(const TSkip& skip)
{
    // Found is text from a damaged file, so it goes through TerminalLine before it is printed.
    return Say(SkipWords(skip), {std::to_string(skip.Line), std::to_string(skip.FailedLine), TerminalLine(skip.Found)});
}

// Tells what was read, before repeats are dropped: a result that stands in both tables of the
// damaged file is counted in each.
void ReportReading(const std::filesystem::path& damaged, const TRecoveredText& recovered, std::ostream& out)
{
    out << Say(BRUSVEL_PHRASE(
                   "RecoverCommand", "Из %1 прочитано записей: из таблицы по рядам %2, из таблицы по баллам %3."),
               {damaged.string(), std::to_string(recovered.ByRows.size()), std::to_string(recovered.ByBalls.size())})
        << '\n';
    if (!recovered.Skipped.empty()) {
        out << Say(BRUSVEL_PHRASE("RecoverCommand", "Пропущено:")) << '\n';
        for (const TSkip& skip : recovered.Skipped)
            out << "  " << DescribeSkip(skip) << '\n';
        // More is counted only once the list is full, so 130 skips give 100 lines and then "30
        // more".
        if (recovered.MoreSkipped > 0)
            out << "  " << Say(BRUSVEL_PHRASE("RecoverCommand", "и ещё %1"), {std::to_string(recovered.MoreSkipped)})
                << '\n';
    }
}

} // namespace

int RecoverFile(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams)
{
    const std::filesystem::path damagedPath = command.Source;
    const TWholeFile damaged = ReadResultsFile(damagedPath);
    if (damaged.State != TFileState::Present) {
        streams.Err << DescribeUnusable(damagedPath, damaged) << '\n';
        return ExitFailure;
    }
    // The records go in among those that the file already holds, so it must be one the game accepts; recovered in
    // place, the damaged file is itself the target and nothing of it is kept but what can be read.
    TToolDialogs dialogs;
    TFileResults store(file.parent_path(), dialogs);
    const TWholeFile target = ReadResultsFile(file);
    // Whether both paths lead to one file is judged by Identity, not by how the paths are spelled.
    const bool inPlace = target.State == TFileState::Present && target.Identity == damaged.Identity;
    // LoadBytes also fills the store, so the order of the tests matters: in place it is not
    // called, and the merge starts without the old records. Otherwise the old tables are loaded
    // here for the new records to join.
    if (target.State == TFileState::Present && !inPlace && !store.LoadBytes(target.Bytes)) {
        streams.Err << Say(BRUSVEL_PHRASE("RecoverCommand",
                               "Файл результатов %1 тоже повреждён, и записи не к чему добавить. "
                               "Сначала восстановите его самого:"),
                           {file.string()})
                    << "\n  brusvel-results --recover " << ShellWord(file) << ' ' << ShellWord(file) << '\n';
        return ExitFailure;
    }
    // A missing results file is no obstacle, as the final write can create it; one that exists but
    // can't be read is, since its records would be lost.
    if (target.State != TFileState::Present && target.State != TFileState::Missing) {
        streams.Err << DescribeUnusable(file, target) << '\n';
        return ExitFailure;
    }

    // The skips in recovered point into this string, so it must stay alive and unchanged until
    // ReportReading has printed them.
    std::string plain = damaged.Bytes;
    ScrambleWhole(plain);
    const TRecoveredText recovered = RecoverResultsText(plain);
    ReportReading(damagedPath, recovered, streams.Out);
    // Without this check a hopeless file recovered in place would go on to the merge with nothing
    // to save.
    if (recovered.ByRows.empty() && recovered.ByBalls.empty()) {
        streams.Err << Say(BRUSVEL_PHRASE("RecoverCommand", "Ни одной записи не прочитано; %1 не изменён."),
                           {file.string()})
                    << '\n';
        return ExitFailure;
    }
    // Changes the tables in memory only.
    const TMergeCounts counts = MergeRecovered(store, recovered);
    if (counts.Duplicates > 0)
        streams.Out << Say(BRUSVEL_PHRASE("RecoverCommand",
                               "Повторов не добавлено: %1 (те же ряды, баллы и имя уже есть в "
                               "таблицах: игра заносит каждый результат в обе)."),
                           {std::to_string(counts.Duplicates)})
                    << '\n';
    // Recovering the same file again ends here if each of its records found a place the first
    // time. A record that found none is not in the tables, so it is offered again.
    if (counts.Offered == 0) {
        streams.Out << Say(BRUSVEL_PHRASE(
                               "RecoverCommand", "Все прочитанные результаты уже есть в %1; файл не изменён."),
                           {file.string()})
                    << '\n';
        return ExitSuccess;
    }
    const std::vector<std::string> tally{std::to_string(counts.Offered), std::to_string(counts.Ranked)};
    // With 5 new results of which 3 stand in a table at the end, the message gives 5 and 3. The
    // file is written even if none of them found a place.
    if (counts.Ranked < counts.Offered)
        streams.Out << Say(BRUSVEL_PHRASE("RecoverCommand",
                               "Новых результатов: %1, в таблицы вошли: %2 (остальным нет места ни в "
                               "одной таблице)."),
            tally);
    else
        streams.Out << Say(BRUSVEL_PHRASE("RecoverCommand", "Новых результатов: %1, в таблицы вошли: %2."), tally);
    streams.Out << '\n';
    streams.Out << WriteAndReport(store, file);
    return ExitSuccess;
}

} // namespace brusvel
